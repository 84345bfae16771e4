/*
 * Names the program, opens its window and hands the fountain app to the run loop.
 */
#include <iterator>

#include "FountainConstants.h"
#include "FountainIcon.h"
#include "ofAppRunner.h"
#include "ofAppWindow.h"
#include "ofWindowMode.h"
#include "testApp.h"

int main() {
    ofSetProgramName("fountain");
    ofSetApplicationId("org.example.fountain");
    ofSetProgramIcon(fountainIcon, static_cast<int>(std::size(fountainIcon)));
    // A touch screen has no F key.
    ofSetDoubleTapKey('f');
    ofAppWindow window;
    ofSetupOpenGL(&window, fountain::kWindowWidth, fountain::kWindowHeight, OF_WINDOW);
    // Allocated with new because the exit handler deletes the app.
    ofRunApp(new testApp());
    return 0;
}
