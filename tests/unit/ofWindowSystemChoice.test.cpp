#include "ofWindowSystemChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(ofChooseWindowSystemTest, WaylandWhereTheSessionOffersItUnlessTheUserNamesX11) {
    struct Case {
        const char* forced;
        const char* waylandDisplay;
        const char* xDisplay;
        ofWindowSystem system;
        bool isForced;
    };
    const Case cases[] = {
        {nullptr, "wayland-0", ":0", ofWindowSystem::wayland, false},
        {nullptr, "wayland-0", nullptr, ofWindowSystem::wayland, false},
        {nullptr, nullptr, ":0", ofWindowSystem::x11, false},
        {nullptr, "", ":0", ofWindowSystem::x11, false},  // set but empty: no Wayland session
        {"", "wayland-0", nullptr, ofWindowSystem::wayland, false},
        {"x11", "wayland-0", ":0", ofWindowSystem::x11, true},
        // Named, the system's own fault says what is missing.
        {"x11", nullptr, nullptr, ofWindowSystem::x11, true},
        {"wayland", nullptr, nullptr, ofWindowSystem::wayland, true},
        {"wayland", "wayland-1", ":0", ofWindowSystem::wayland, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forced " << (c.forced ? c.forced : "(unset)") << ", WAYLAND_DISPLAY "
                     << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ", DISPLAY "
                     << (c.xDisplay ? c.xDisplay : "(unset)"));
        const ofWindowSystemChoice choice =
            ofChooseWindowSystem(c.forced, c.waylandDisplay, c.xDisplay, "FOUNTAIN_WINDOW_SYSTEM");
        EXPECT_EQ(choice.system, c.system);
        EXPECT_EQ(choice.isForced, c.isForced);
        EXPECT_EQ(choice.problem, "");
    }
}

TEST(ofChooseWindowSystemTest, ASettingThatNamesNeitherIsAProblemSaidInASentence) {
    for (const char* forced : {"X11", "Wayland", "xwayland", "sdl"}) {
        SCOPED_TRACE(forced);
        EXPECT_EQ(ofChooseWindowSystem(forced, "wayland-0", ":0", "FOUNTAIN_WINDOW_SYSTEM").problem,
                  std::string("FOUNTAIN_WINDOW_SYSTEM must be \"wayland\" or \"x11\", not \"") +
                      forced + "\"");
    }
}

TEST(ofChooseWindowSystemTest, ASessionThatOffersNeitherIsAProblemNamingBoth) {
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(unset == nullptr ? "unset" : "empty");
        const ofWindowSystemChoice choice =
            ofChooseWindowSystem(nullptr, unset, unset, "FOUNTAIN_WINDOW_SYSTEM");
        EXPECT_EQ(choice.problem.rfind("no display: neither WAYLAND_DISPLAY nor DISPLAY is set", 0),
                  0u)
            << choice.problem;
    }
}

}  // namespace
