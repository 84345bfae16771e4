#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "ofGraphics.h"
#include "ofKitState.h"
#include "ofPlatform.h"

namespace {

class GlutWindowSystem : public ofWindowSystem {
public:
    // The position as glutPositionWindow takes it. On Windows freeglut reports the drawable
    // area's corner but moves the frame's, so a window put back where it was reported would
    // creep by its border and caption at every return from full screen.
#ifdef _WIN32
    int windowX() override { return glutGet(GLUT_WINDOW_X) - glutGet(GLUT_WINDOW_BORDER_WIDTH); }
    int windowY() override { return glutGet(GLUT_WINDOW_Y) - glutGet(GLUT_WINDOW_BORDER_HEIGHT); }
#else
    int windowX() override { return glutGet(GLUT_WINDOW_X); }
    int windowY() override { return glutGet(GLUT_WINDOW_Y); }
#endif
    void enterFullscreen() override {
        glutFullScreen();
        if (ofFullscreenNeedsMoveToCorner()) glutPositionWindow(0, 0);
    }
    void reshape(int width, int height) override { glutReshapeWindow(width, height); }
    void moveTo(int x, int y) override { glutPositionWindow(x, y); }
    void swapBuffers() override { glutSwapBuffers(); }
    void postRedisplay() override { glutPostRedisplay(); }
};

void onDisplay() { ofInputDisplay(); }
void onIdle() {
    // freeglut takes no notice when anyone but itself destroys its window.
    if (ofIsWindowDestroyed()) ofInputClose();
    ofInputIdle();
}
void onReshape(int width, int height) { ofInputWindowSize(width, height); }
void onKeyDown(unsigned char character, int, int) { ofInputCharacterKey(character, true); }
void onKeyUp(unsigned char character, int, int) { ofInputCharacterKey(character, false); }
void onSpecialKeyDown(int code, int, int) { ofInputSpecialKey(code, true); }
void onSpecialKeyUp(int code, int, int) { ofInputSpecialKey(code, false); }
void onMouseButton(int button, int state, int x, int y) {
    ofInputPointerButton(button, state == GLUT_DOWN, x, y);
}
void onMouseDrag(int x, int y) { ofInputPointerDragged(x, y); }
void onMouseMove(int x, int y) { ofInputPointerMoved(x, y); }
// freeglut reports both a close from outside and its own destruction of the window at exit.
void onClose() { ofInputClose(); }
// Registered right after glutInit, which registers freeglut's clean-up: exit handlers run in
// reverse order, so this one runs first.
void onProcessExit() {
    ofInputProcessExiting();
#ifdef __SANITIZE_ADDRESS__
    // Look for leaks now, while the GL driver is loaded: freeglut's clean-up closes the display,
    // Mesa unloads its driver, and what the driver never freed then shows as leaks of a module
    // that is no longer there.
    __lsan_do_leak_check();
#endif
}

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

void ofAppGlutWindow::setupOpenGL(int width, int height, int windowMode) {
    // freeglut's own message for a missing display names neither the cause nor the cure.
    if (const std::string problem = ofOpenDisplay(); !problem.empty()) {
        ofInputWindowSystemFault(problem);
    }
    // glutInit copies the program's name; the process's own arguments are never passed on.
    std::string programName = ofKit().programName;
    char* arguments[] = {programName.data(), nullptr};
    int argumentCount = 1;
    glutInitErrorFunc(onWindowSystemFault);
    glutInit(&argumentCount, arguments);
    std::atexit(onProcessExit);

    if (displayString.empty()) {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    } else {
        glutInitDisplayString(displayString.c_str());
    }

    static GlutWindowSystem windowSystem;
    ofKit().windowSystem = &windowSystem;

    glutInitWindowSize(width, height);
    glutCreateWindow("");
    ofWatchWindow();
    ofSetupGraphicDefaults();
    ofInputWindowCreated(windowMode, glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
}

void ofAppGlutWindow::startApp(ofBaseApp* app) {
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
    ofStartApp(app);
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp* app) {
    startApp(app);
    glutMainLoop();
}

void ofAppGlutWindow::setVerticalSync(bool isEnabled) { ofRequestSwapInterval(isEnabled ? 1 : 0); }

void ofAppGlutWindow::processEvents() { glutMainLoopEvent(); }
