#include "FountainConstants.h"
#include "ofAppRunner.h"
#include "ofWindowMode.h"
#include "testApp.h"

#ifdef __EMSCRIPTEN__
#include "ofAppWebWindow.h"
using AppWindow = ofAppWebWindow;  // a canvas in a web page
#else
#include "ofAppGlutWindow.h"
using AppWindow = ofAppGlutWindow;
#endif

int main() {
    ofSetProgramName("fountain");
    AppWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    ofRunApp(new testApp());
    return 0;
}
