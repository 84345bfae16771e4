/*
 * Checks how ofChooseWindowSystem turns a forced setting and the session's two display variables
 * into candidates, a forced flag or a problem text. The tests all go through choose, which passes
 * a fixed table of offers and a lookup over an in-memory map, so the real environment plays no
 * part. Candidates are indexes into that table, so its order and the index constants below it must
 * change together.
 */
#include "ofWindowSystemChoice.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The desktop layers as a Linux build carries them, in the chooser's order, and one no session
// offers.
const std::vector<ofWindowSystemOffer> kOffers = {
    {"wayland", "WAYLAND_DISPLAY", "Wayland compositor"},
    {"x11", "DISPLAY", "X server"},
    {"offscreen", nullptr, nullptr},
};
constexpr size_t kWayland = 0, kX11 = 1, kOffscreen = 2;

ofWindowSystemChoice choose(const char* forced, const char* waylandDisplay, const char* xDisplay) {
    const std::map<std::string, const char*> session = {{"WAYLAND_DISPLAY", waylandDisplay},
                                                        {"DISPLAY", xDisplay}};
    // The lookup throws for a name outside the map, so asking for a third variable fails the test.
    // A null name cannot become the map's string key, so the offscreen offer's null variable must
    // not reach it.
    return ofChooseWindowSystem(
        kOffers, forced, [&](const char* name) { return session.at(name); },
        "FOUNTAIN_WINDOW_SYSTEM");
}

TEST(ofChooseWindowSystemTest, WaylandWhereTheSessionOffersItUnlessTheUserNamesAnother) {
    struct Case {
        const char* forced;
        const char* waylandDisplay;
        const char* xDisplay;
        std::vector<size_t> candidates;
        bool isForced;
    };
    const Case cases[] = {
        // A guessed Wayland falls back to X11, which then says what it lacks.
        {nullptr, "wayland-0", ":0", {kWayland, kX11}, false},
        {nullptr, "wayland-0", nullptr, {kWayland, kX11}, false},
        {nullptr, nullptr, ":0", {kX11}, false},
        {nullptr, "", ":0", {kX11}, false},  // set but empty: no Wayland session
        {"", "wayland-0", nullptr, {kWayland, kX11}, false},
        {"x11", "wayland-0", ":0", {kX11}, true},
        // Named, the system's own fault says what is missing.
        {"x11", nullptr, nullptr, {kX11}, true},
        {"wayland", nullptr, nullptr, {kWayland}, true},
        {"wayland", "wayland-1", ":0", {kWayland}, true},
        // Never guessed: it needs no session.
        {"offscreen", nullptr, nullptr, {kOffscreen}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "forced " << (c.forced ? c.forced : "(unset)") << ", WAYLAND_DISPLAY "
                     << (c.waylandDisplay ? c.waylandDisplay : "(unset)") << ", DISPLAY "
                     << (c.xDisplay ? c.xDisplay : "(unset)"));
        const ofWindowSystemChoice choice = choose(c.forced, c.waylandDisplay, c.xDisplay);
        // Whole vectors are compared, so order counts: with nothing forced and both displays set,
        // {0, 1} passes and {1, 0} does not.
        EXPECT_EQ(choice.candidates, c.candidates);
        EXPECT_EQ(choice.isForced, c.isForced);
        EXPECT_EQ(choice.problem, "");
    }
}

TEST(ofChooseWindowSystemTest, ASettingThatNamesNoneIsAProblemSaidInASentence) {
    // Both displays are set here, so a near miss such as "X11" has to be refused by exact,
    // case-sensitive matching and not replaced by a guess.
    for (const char* forced : {"X11", "Wayland", "xwayland", "sdl"}) {
        SCOPED_TRACE(forced);
        EXPECT_EQ(choose(forced, "wayland-0", ":0").problem,
                  std::string("FOUNTAIN_WINDOW_SYSTEM must be \"wayland\", \"x11\" or "
                              "\"offscreen\", not \"") +
                      forced + "\"");
    }
}

TEST(ofChooseWindowSystemTest, ASessionThatOffersNeitherIsAProblemNamingBoth) {
    // The cast gives both elements one type; a bare nullptr beside "" would leave the list's type
    // undeducible.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(unset == nullptr ? "unset" : "empty");
        const ofWindowSystemChoice choice = choose(nullptr, unset, unset);
        EXPECT_EQ(choice.problem,
                  "no display: neither WAYLAND_DISPLAY nor DISPLAY is set; one must name a "
                  "running Wayland compositor or X server (run the program from a desktop "
                  "session, or under xvfb-run)");
        EXPECT_TRUE(choice.candidates.empty());
    }
}

}  // namespace
