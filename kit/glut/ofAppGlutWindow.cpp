#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "ofDisplayScale.h"
#include "ofDrawing.h"
#include "ofGlutHost.h"
#include "ofGlutKeys.h"
#include "ofOpenGLDrawing.h"
#include "ofPlatform.h"

static_assert(ofGlutSpecialKey(GLUT_KEY_F1) == OF_KEY_F1);
static_assert(ofGlutSpecialKey(GLUT_KEY_F12) == OF_KEY_F12);
static_assert(ofGlutSpecialKey(GLUT_KEY_LEFT) == OF_KEY_LEFT);
static_assert(ofGlutSpecialKey(GLUT_KEY_RIGHT) == OF_KEY_RIGHT);
static_assert(ofGlutSpecialKey(GLUT_KEY_DOWN) == OF_KEY_DOWN);
static_assert(ofGlutSpecialKey(GLUT_KEY_INSERT) == OF_KEY_INSERT);
static_assert(ofGlutSpecialKey(GLUT_KEY_NUM_LOCK) == OF_KEY_NUM_LOCK);
static_assert(ofGlutSpecialKey(GLUT_KEY_DELETE) == OF_KEY_DELETE);
static_assert(ofGlutSpecialKey(GLUT_KEY_SHIFT_L) == OF_KEY_LEFT_SHIFT);
static_assert(ofGlutSpecialKey(GLUT_KEY_ALT_R) == OF_KEY_RIGHT_ALT);
static_assert(ofGlutPointerButton(GLUT_LEFT_BUTTON) == OF_MOUSE_BUTTON_LEFT);
static_assert(ofGlutPointerButton(GLUT_MIDDLE_BUTTON) == OF_MOUSE_BUTTON_MIDDLE);
static_assert(ofGlutPointerButton(GLUT_RIGHT_BUTTON) == OF_MOUSE_BUTTON_RIGHT);

namespace {

// What the window system did to the window that freeglut does not report. Before each display
// step too: a switch of mode carried out there reads the window's place, which must not be
// taken for the user's while the window manager is fitting the window into its frame.
void takeWindowSystemNews() {
    ofReadWindowSystemEvents();
    // freeglut takes no notice when anyone but itself destroys its window.
    if (ofIsWindowDestroyed()) ofInputClose();
    if (ofTakeKeyboardLoss()) ofInputKeyboardLost();
    if (ofTakeFitIntoLateFrame()) ofInputWindowFittedIntoFrame();
}

void onDisplay() {
    takeWindowSystemNews();
    ofInputDisplay();
}
void onIdle() {
    takeWindowSystemNews();
    ofInputIdle(ofSystemSleeper());
}
void onReshape(int width, int height) { ofInputWindowSize(width, height); }
void onKeyDown(unsigned char character, int, int) {
    ofInputKeyDown(ofGlutCharacterPhysicalKey(character), ofGlutCharacterKey(character));
}
void onKeyUp(unsigned char character, int, int) {
    ofInputKeyUp(ofGlutCharacterPhysicalKey(character), ofGlutCharacterKey(character));
}
void onSpecialKeyDown(int code, int, int) { ofInputKey(ofGlutSpecialKey(code), true); }
void onSpecialKeyUp(int code, int, int) { ofInputKey(ofGlutSpecialKey(code), false); }
void onMouseButton(int button, int state, int x, int y) {
    ofInputPointerButton(ofGlutPointerButton(button), state == GLUT_DOWN, x, y);
}
void onMouseDrag(int x, int y) { ofInputPointerDragged(x, y); }
void onMouseMove(int x, int y) { ofInputPointerMoved(x, y); }
// freeglut reports both a close from outside and its own destruction of the window at exit.
void onClose() { ofInputClose(); }

// freeglut's own messages for a display it cannot use are not the program's, and it would
// carry on after the handler returned. The fault ends the process without the exit handlers:
// their clean-up would meet the server's refusals still on their way (a refused context
// arrives as an X error) and print them.
void onWindowSystemFault(const char* format, va_list arguments) {
    char message[512];
    std::vsnprintf(message, sizeof message, format, arguments);
    ofInputWindowSystemFault(ofDescribeWindowSystemFault(message));
}

}  // namespace

std::string ofAppGlutWindow::connect(const ofWindowRequest&) { return ofOpenDisplay(); }

void ofAppGlutWindow::setupOpenGL(const ofWindowRequest& request) {
    // freeglut's own message for a missing display names neither the cause nor the cure.
    if (const std::string problem = connect(request); !problem.empty()) {
        ofInputWindowSystemFault(problem);
    }
    // glutInit copies the program's name; the process's own arguments are never passed on.
    std::string programName = request.programName;
    char* arguments[] = {programName.data(), nullptr};
    int argumentCount = 1;
    glutInitErrorFunc(onWindowSystemFault);
    glutInit(&argumentCount, arguments);
    // glutInit has registered freeglut's clean-up.
    ofWatchProcessExit();

    if (displayString.empty()) {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    } else {
        glutInitDisplayString(displayString.c_str());
    }

    // The screen as the window library sees it: the X server's whole screen, Windows' primary
    // monitor, where windows are made.
    const float scale = ofScaleThatFits(ofDesktopScale(), glutGet(GLUT_SCREEN_WIDTH),
                                        glutGet(GLUT_SCREEN_HEIGHT), request.width, request.height);
    glutInitWindowSize(ofDevicePixels(request.width, scale), ofDevicePixels(request.height, scale));
    glutCreateWindow("");
    ofWatchWindow(request);
    ofUseDrawing(ofOpenGLDrawing());
    ofSetupGraphicDefaults();
    const int width = glutGet(GLUT_WINDOW_WIDTH), height = glutGet(GLUT_WINDOW_HEIGHT);
    // A window destroyed from outside while it was made has no size to read: the process ends
    // as for any window closed from outside, before the kit is told of a window that is gone.
    ofReadWindowSystemEvents();
    if (ofIsWindowDestroyed()) ofInputClose();
    ofInputWindowCreated(request.windowMode, width, height, scale);
}

void ofAppGlutWindow::startApp() {
    glutMouseFunc(onMouseButton);
    glutMotionFunc(onMouseDrag);
    glutPassiveMotionFunc(onMouseMove);
    glutIdleFunc(onIdle);
    glutDisplayFunc(onDisplay);
    glutKeyboardFunc(onKeyDown);
    glutKeyboardUpFunc(onKeyUp);
    glutSpecialFunc(onSpecialKeyDown);
    glutSpecialUpFunc(onSpecialKeyUp);
    glutReshapeFunc(onReshape);
    glutCloseFunc(onClose);
    ofStartApp();
    ofFollowWindowScale();
}

void ofAppGlutWindow::runAppViaInfiniteLoop() {
    startApp();
    glutMainLoop();
}

void ofAppGlutWindow::setVerticalSync(bool isEnabled) { ofRequestSwapInterval(isEnabled ? 1 : 0); }

std::optional<ofWindowPlace> ofAppGlutWindow::windowPlace() {
    const bool isFrameCorner = ofMovesFrameCorner();
    ofWindowPlace place;
    place.position = {
        glutGet(GLUT_WINDOW_X) - (isFrameCorner ? glutGet(GLUT_WINDOW_BORDER_WIDTH) : 0),
        glutGet(GLUT_WINDOW_Y) - (isFrameCorner ? glutGet(GLUT_WINDOW_BORDER_HEIGHT) : 0)};
    // The size after the place, both read from the window system as it is now: a window manager
    // moves and resizes a window in one step, so a size still as it was means the place was
    // read before any such step.
    place.width = glutGet(GLUT_WINDOW_WIDTH);
    place.height = glutGet(GLUT_WINDOW_HEIGHT);
    place.isStandingInForItsFrame = ofIsFrameSize(place.width, place.height);
    return place;
}

void ofAppGlutWindow::enterFullscreen() {
    // freeglut's own full screen without a window manager moves the window by its offset inside
    // its parent, which on the bare root is its position, so it lands as far off the corner as
    // it was; and its return leaves a resize behind that a quick full screen after it carries
    // out over the full screen. The screen's size at the corner is all it is there.
    ofNoteFullscreen();
    if (ofIsFullscreenOnlyASize()) {
        glutPositionWindow(0, 0);
        glutReshapeWindow(glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT));
        return;
    }
    glutFullScreen();
}

void ofAppGlutWindow::reshape(int width, int height) {
    ofNoteWindowedSize(width, height);
    glutReshapeWindow(width, height);
}
void ofAppGlutWindow::moveTo(ofWindowPosition position) {
    glutPositionWindow(position.x, position.y);
}
void ofAppGlutWindow::swapBuffers() { glutSwapBuffers(); }
void ofAppGlutWindow::postRedisplay() { glutPostRedisplay(); }

void ofAppGlutWindow::processEvents() { glutMainLoopEvent(); }
