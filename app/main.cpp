#include "FountainConstants.h"
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofWindowMode.h"
#include "testApp.h"

int main() {
    ofSetProgramName("fountain");
    ofAppWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    ofRunApp(new testApp());
    return 0;
}
