#include "ofSdlKeys.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr std::nullopt_t kNone = std::nullopt;

// What a Wayland window's keys turn into, against the codes a desktop window hands the app for
// the same keys under X: the character, or GLUT's special-key number plus 256.
TEST(ofSdlKeyCodeTest, GivesTheDesktopWindowsCodesForKeysThatTypeNoText) {
    struct Case {
        SDL_Keycode key;
        bool isControlDown;
        std::optional<int> code;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, false, 27},
        {SDLK_RETURN, false, 13},
        {SDLK_KP_ENTER, false, 13},
        {SDLK_TAB, false, 9},
        {SDLK_BACKSPACE, false, 8},
        {SDLK_DELETE, false, 127},
        {SDLK_F1, false, 257},
        {SDLK_F12, false, 268},
        {SDLK_F13, false, kNone},
        {SDLK_LEFT, false, 356},
        {SDLK_UP, false, 357},
        {SDLK_RIGHT, false, 358},
        {SDLK_DOWN, false, 359},
        {SDLK_PAGEUP, false, 360},
        {SDLK_PAGEDOWN, false, 361},
        {SDLK_HOME, false, 362},
        {SDLK_END, false, 363},
        {SDLK_INSERT, false, 364},
        {SDLK_NUMLOCKCLEAR, false, 365},
        {SDLK_CLEAR, false, 366},
        {SDLK_LSHIFT, false, 368},
        {SDLK_RSHIFT, false, 369},
        {SDLK_LCTRL, true, 370},
        {SDLK_RCTRL, true, 371},
        {SDLK_LALT, false, 372},
        {SDLK_RALT, false, 373},
        {SDLK_LGUI, false, 374},
        {SDLK_RGUI, false, 375},
        {SDLK_ESCAPE, true, 27},
        // A key that types text waits for its text...
        {SDLK_f, false, kNone},
        {SDLK_SPACE, false, kNone},
        {SDLK_KP_5, false, kNone},
        // ...except with Control, which types none: the keycode's character as Control makes
        // it, by Xlib's rule.
        {SDLK_f, true, 6},
        {SDLK_LEFTBRACKET, true, 27},
        {SDLK_AT, true, 0},
        {SDLK_SPACE, true, 0},
        {SDLK_2, true, 0},
        {SDLK_3, true, 27},
        {SDLK_7, true, 31},
        {SDLK_8, true, 127},
        {SDLK_SLASH, true, 31},
        {SDLK_1, true, '1'},
        {0xE9, true, 0xE9},  // é on a layout that has it on a key of its own
        // Neither.
        {SDLK_MENU, false, kNone},
        {SDLK_KP_5, true, kNone},
        {0x20AC, true, kNone},  // € beyond Latin-1
        {SDLK_UNKNOWN, false, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "SDL keycode 0x" << std::hex << c.key
                                        << (c.isControlDown ? " with Control" : ""));
        EXPECT_EQ(ofSdlKeyCode(c.key, c.isControlDown), c.code);
    }
}

TEST(ofSdlTextKeyTest, TakesOneLatin1Character) {
    struct Case {
        const char* text;
        std::optional<int> code;
    };
    const Case cases[] = {
        {"f", 'f'},
        {"F", 'F'},
        {" ", ' '},
        {"!", '!'},
        {"\xC3\xA9", 0xE9},           // é
        {"\xC3\xBF", 0xFF},           // ÿ, the last of Latin-1
        {"\xE2\x82\xAC", kNone},      // €
        {"\xF0\x9F\x98\x80", kNone},  // an emoji
        {"ab", kNone},                // a compose sequence's two characters
        {"", kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(ofSdlTextKey(c.text), c.code);
    }
}

}  // namespace
