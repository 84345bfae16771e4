#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofWindowMode.h"
#include "testApp.h"

int main() {
    ofSetProgramName("fountain");
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, 1280, 720, OF_WINDOW);
    ofRunApp(new testApp());
    return 0;
}
