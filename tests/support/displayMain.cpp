// Test entry point for the tests that need the X server: points DISPLAY at the run's Xvfb,
// whose number the fixture recorded, and never at the developer's own desktop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    std::ifstream recorded(XVFB_STATE_DIR "/display");
    std::string number;
    if (recorded >> number) setenv("DISPLAY", (":" + number).c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
