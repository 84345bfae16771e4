#include "FountainConstants.h"
#include "ofAppGlutWindow.h"
#include "ofAppRunner.h"
#include "ofWindowMode.h"
#include "testApp.h"

int main() {
    ofSetProgramName("fountain");
    ofAppGlutWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    ofRunApp(new testApp());
    return 0;
}
