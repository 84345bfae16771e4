#include "ofAppGlutWindow.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "ofBaseApp.h"
#include "ofClock.h"
#include "ofFrameLoop.h"
#include "ofGraphics.h"
#include "ofKeys.h"
#include "ofMath.h"
#include "ofVerticalSync.h"
#include "ofWindowMode.h"

namespace {

ofBaseApp* app = nullptr;

class GlutWindowSystem : public ofWindowSystem {
public:
    int windowX() override { return glutGet(GLUT_WINDOW_X); }
    int windowY() override { return glutGet(GLUT_WINDOW_Y); }
    void enterFullscreen() override { glutFullScreen(); }
    void reshape(int width, int height) override { glutReshapeWindow(width, height); }
    void moveTo(int x, int y) override { glutPositionWindow(x, y); }
};

void onDisplay() { ofAppGlutWindow::displayStep(); }
void onIdle() { ofAppGlutWindow::idleStep(); }

void onReshape(int width, int height) {
    ofLoopValues& loop = ofLoop();
    loop.width = width;
    loop.height = height;
    app->windowResized(width, height);
    loop.framesSinceResize = 0;
}

void onKeyDown(unsigned char character, int x, int y) {
    app->mouseX = x;
    app->mouseY = y;
    const int key = ofCharacterKey(character);
    app->keyPressed(key);
    if (key == OF_KEY_ESC) std::exit(0);
}

void onKeyUp(unsigned char character, int, int) { app->keyReleased(ofCharacterKey(character)); }
void onSpecialKeyDown(int code, int, int) { app->keyPressed(ofSpecialKey(code)); }
void onSpecialKeyUp(int code, int, int) { app->keyReleased(ofSpecialKey(code)); }

int pressedButton = 0;

void onMouseButton(int button, int state, int x, int y) {
    app->mouseX = x;
    app->mouseY = y;
    if (state == GLUT_DOWN) {
        pressedButton = button;
        app->mousePressed(x, y, button);
    } else {
        app->mouseReleased(x, y, button);
        app->mouseReleased();
    }
}

void onMouseDrag(int x, int y) {
    app->mouseX = x;
    app->mouseY = y;
    app->mouseDragged(x, y, pressedButton);
}

void onMouseMove(int x, int y) {
    app->mouseX = x;
    app->mouseY = y;
    app->mouseMoved(x, y);
}

// Set once the process has begun to exit, from an exit handler registered after glutInit's own:
// handlers run in reverse order, so this one runs before freeglut's clean-up destroys the window.
bool isProcessExiting = false;
void markProcessExiting() { isProcessExiting = true; }

// Closing the window from outside ends the process on the spot, before any hook of the app sees
// it. freeglut's clean-up at exit reports its own destruction of the window the same way; exiting
// again from inside exit would be undefined and would replace the status the process is ending
// with.
void onClose() {
    if (!isProcessExiting) std::exit(0);
}

}  // namespace

void ofAppGlutWindow::setupOpenGL(int width, int height, int windowMode) {
    static char programName[] = "fountain";
    static char* arguments[] = {programName, nullptr};
    int argumentCount = 1;
    glutInit(&argumentCount, arguments);
    std::atexit(markProcessExiting);

    if (displayString.empty()) {
        glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_ALPHA | GLUT_DEPTH);
    } else {
        glutInitDisplayString(displayString.c_str());
    }

    ofLoopValues& loop = ofLoop();
    loop = ofLoopValues{};
    loop.windowMode = windowMode;
    loop.isModeChangePending = true;

    glutInitWindowSize(width, height);
    glutCreateWindow("");
    ofSetupGraphicDefaults();

    loop.windowedWidth = loop.width = glutGet(GLUT_WINDOW_WIDTH);
    loop.windowedHeight = loop.height = glutGet(GLUT_WINDOW_HEIGHT);
}

void ofAppGlutWindow::startApp(ofBaseApp* newApp) {
    app = newApp;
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
    ofLoop().framesSinceResize = 0;
    glutCloseFunc(onClose);

    ofSeedRandom(ofTickCountMillis());
    ofResetElapsedTimeCounter();
    app->setup();
    app->update();
}

void ofAppGlutWindow::runAppViaInfiniteLoop(ofBaseApp* newApp) {
    startApp(newApp);
    glutMainLoop();
}

void ofAppGlutWindow::setVerticalSync(bool isEnabled) { ofRequestSwapInterval(isEnabled ? 1 : 0); }

void ofAppGlutWindow::idleStep() {
    ofLoopValues& loop = ofLoop();
    if (const auto sleep = ofPacingSleepMillis(loop, ofGetElapsedTimeMillis())) {
        ofSleepMillis(*sleep);
    }
    loop.previousStamp = ofGetElapsedTimeMillis();
    app->update();
    glutPostRedisplay();
}

void ofAppGlutWindow::displayStep() {
    ofLoopValues& loop = ofLoop();
    GlutWindowSystem windows;
    ofApplyPendingWindowMode(loop, windows);

    glViewport(0, 0, loop.width, loop.height < 1 ? 1 : loop.height);
    ofClearToBackground();
    if (loop.isScreenSetupEnabled) ofSetupScreen(loop.width, loop.height);
    app->draw();
    glutSwapBuffers();

    ++loop.framesSinceResize;
    ofUpdateFrameRate(loop, ofGetElapsedTimeMillis());
    ++loop.frameCount;
}

void ofAppGlutWindow::processEvents() { glutMainLoopEvent(); }
