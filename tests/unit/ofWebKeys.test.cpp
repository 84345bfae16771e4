#include "ofWebKeys.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// What a page's keyboard events turn into, against the codes a desktop window hands the app for
// the same keys under X: the character, or GLUT's special-key number plus 256.
TEST(ofTranslateWebKeyTest, GivesTheDesktopWindowsCodes) {
    struct Case {
        const char* key;
        int location;
        bool isControlDown;
        std::optional<int> code;
    };
    constexpr std::nullopt_t kNone = std::nullopt;
    const Case cases[] = {
        {"f", 0, false, 'f'},
        {"F", 0, false, 'F'},
        {" ", 0, false, ' '},
        {"Escape", 0, false, 27},
        {"Enter", 0, false, 13},
        {"Tab", 0, false, 9},
        {"Backspace", 0, false, 8},
        {"Delete", 0, false, 127},
        {"\xC3\xA9", 0, false, 0xE9},           // é, in Latin-1
        {"\xC3\xBF", 0, false, 0xFF},           // ÿ, the last of Latin-1
        {"\xE2\x82\xAC", 0, false, kNone},      // €, beyond Latin-1
        {"\xF0\x9F\x98\x80", 0, false, kNone},  // an emoji
        // Control, by Xlib's rule.
        {"f", 0, true, 6},
        {"F", 0, true, 6},
        {"[", 0, true, 27},
        {"@", 0, true, 0},
        {" ", 0, true, 0},
        {"2", 0, true, 0},
        {"3", 0, true, 27},
        {"7", 0, true, 31},
        {"8", 0, true, 127},
        {"/", 0, true, 31},
        {"1", 0, true, '1'},
        {"\xC3\xA9", 0, true, 0xE9},
        {"Escape", 0, true, 27},
        // Special keys: 256 plus GLUT's numbering.
        {"F1", 0, false, 257},
        {"F12", 0, false, 268},
        {"F13", 0, false, kNone},
        {"F0", 0, false, kNone},
        {"ArrowLeft", 0, false, 356},
        {"ArrowUp", 0, false, 357},
        {"ArrowRight", 0, false, 358},
        {"ArrowDown", 0, false, 359},
        {"PageUp", 0, false, 360},
        {"PageDown", 0, false, 361},
        {"Home", 0, false, 362},
        {"End", 0, false, 363},
        {"Insert", 0, false, 364},
        {"NumLock", 0, false, 365},
        {"Clear", 3, false, 366},  // keypad 5 without Num Lock
        {"Shift", 1, false, 368},
        {"Shift", 2, false, 369},
        {"Control", 1, true, 370},
        {"Control", 2, true, 371},
        {"Alt", 1, false, 372},
        {"Alt", 2, false, 373},
        {"Meta", 1, false, 374},  // Super, as the desktop reports it
        {"Meta", 2, false, 375},
        // Neither.
        {"Dead", 0, false, kNone},
        {"Unidentified", 0, false, kNone},
        {"", 0, false, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.key << "\" at " << c.location
                                        << (c.isControlDown ? " with Control" : ""));
        EXPECT_EQ(ofTranslateWebKey(c.key, c.location, c.isControlDown), c.code);
    }
}

}  // namespace
