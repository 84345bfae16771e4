// Test entry point for the tests that need the X server: points DISPLAY at the run's Xvfb,
// whose number its fixture recorded, and never at the developer's own desktop; nor at the
// desktop's Wayland compositor, where the program would open natively (the Wayland cases name
// their own).
//
//   --x-state=DIR        the state folder of the X server to use (default: the bare Xvfb's);
//                        the test list passes the one with a window manager this way
//   --setenv=NAME=VALUE  sets an environment variable for the tests and the programs they
//                        start (the test list runs the Windows build under Wine this way)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "EndOfRunGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string state = XVFB_STATE_DIR;
    const std::string stateOption = "--x-state=", setenvOption = "--setenv=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(stateOption, 0) == 0) state = argument.substr(stateOption.size());
        if (argument.rfind(setenvOption, 0) == 0) {
            const std::string assignment = argument.substr(setenvOption.size());
            const size_t equals = assignment.find('=');
            if (equals != std::string::npos) {
                setenv(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str(),
                       1);
            }
        }
    }
    unsetenv("WAYLAND_DISPLAY");
    std::ifstream recorded(state + "/display");
    std::string number;
    if (recorded >> number) setenv("DISPLAY", (":" + number).c_str(), 1);
    return runAllTestsToTheEnd();
}
