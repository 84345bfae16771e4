#include "ofWindowSystemChoice.h"

#include <gtest/gtest.h>

namespace {

TEST(ofChooseWindowSystemTest, WaylandWhereTheSessionOffersItUnlessTheUserNamesX11) {
    struct Case {
        const char* forced;
        const char* waylandDisplay;
        ofWindowSystem system;
        bool isForced;
    };
    const Case cases[] = {
        {nullptr, "wayland-0", ofWindowSystem::wayland, false},
        {nullptr, nullptr, ofWindowSystem::x11, false},
        {nullptr, "", ofWindowSystem::x11, false},  // set but empty: no Wayland session
        {"", "wayland-0", ofWindowSystem::wayland, false},
        {"x11", "wayland-0", ofWindowSystem::x11, true},
        {"wayland", nullptr, ofWindowSystem::wayland, true},
        {"wayland", "wayland-1", ofWindowSystem::wayland, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forced " << (c.forced ? c.forced : "(unset)") << ", WAYLAND_DISPLAY "
                     << (c.waylandDisplay ? c.waylandDisplay : "(unset)"));
        const ofWindowSystemChoice choice =
            ofChooseWindowSystem(c.forced, c.waylandDisplay, "FOUNTAIN_WINDOW_SYSTEM");
        EXPECT_EQ(choice.system, c.system);
        EXPECT_EQ(choice.isForced, c.isForced);
        EXPECT_EQ(choice.problem, "");
    }
}

TEST(ofChooseWindowSystemTest, ASettingThatNamesNeitherIsAProblemSaidInASentence) {
    for (const char* forced : {"X11", "Wayland", "xwayland", "sdl"}) {
        SCOPED_TRACE(forced);
        EXPECT_EQ(ofChooseWindowSystem(forced, "wayland-0", "FOUNTAIN_WINDOW_SYSTEM").problem,
                  std::string("FOUNTAIN_WINDOW_SYSTEM must be \"wayland\" or \"x11\", not \"") +
                      forced + "\"");
    }
}

}  // namespace
