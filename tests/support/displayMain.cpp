// Test entry point for the tests that need the X server: points DISPLAY at the run's Xvfb,
// whose number its fixture recorded, and never at the developer's own desktop.
//
//   --x-state=DIR  the state folder of the X server to use (default: the bare Xvfb's); the
//                  test list passes the one with a window manager this way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string state = XVFB_STATE_DIR;
    const char* const option = "--x-state=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], option, std::strlen(option)) == 0) {
            state = argv[i] + std::strlen(option);
        }
    }
    std::ifstream recorded(state + "/display");
    std::string number;
    if (recorded >> number) setenv("DISPLAY", (":" + number).c_str(), 1);
    return RUN_ALL_TESTS();
}
