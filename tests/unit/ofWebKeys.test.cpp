#include "ofWebKeys.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

namespace {

// What a page's keyboard events turn into, against the codes freeglut hands a desktop window
// for the same keys under X.
TEST(ofTranslateWebKeyTest, GivesTheDesktopWindowsCodes) {
    struct Case {
        const char* key;
        int location;
        bool isControlDown;
        ofWebKey::Kind kind;
        int code;
    };
    constexpr auto kCharacter = ofWebKey::Character;
    constexpr auto kSpecial = ofWebKey::Special;
    constexpr auto kNone = ofWebKey::None;
    const Case cases[] = {
        {"f", 0, false, kCharacter, 'f'},
        {"F", 0, false, kCharacter, 'F'},
        {" ", 0, false, kCharacter, ' '},
        {"Escape", 0, false, kCharacter, 27},
        {"Enter", 0, false, kCharacter, 13},
        {"Tab", 0, false, kCharacter, 9},
        {"Backspace", 0, false, kCharacter, 8},
        {"Delete", 0, false, kCharacter, 127},
        {"\xC3\xA9", 0, false, kCharacter, 0xE9},  // é, in Latin-1
        {"\xC3\xBF", 0, false, kCharacter, 0xFF},  // ÿ, the last of Latin-1
        {"\xE2\x82\xAC", 0, false, kNone, 0},      // €, beyond Latin-1
        {"\xF0\x9F\x98\x80", 0, false, kNone, 0},  // an emoji
        // Control, by Xlib's rule.
        {"f", 0, true, kCharacter, 6},
        {"F", 0, true, kCharacter, 6},
        {"[", 0, true, kCharacter, 27},
        {"@", 0, true, kCharacter, 0},
        {" ", 0, true, kCharacter, 0},
        {"2", 0, true, kCharacter, 0},
        {"3", 0, true, kCharacter, 27},
        {"7", 0, true, kCharacter, 31},
        {"8", 0, true, kCharacter, 127},
        {"/", 0, true, kCharacter, 31},
        {"1", 0, true, kCharacter, '1'},
        {"\xC3\xA9", 0, true, kCharacter, 0xE9},
        {"Escape", 0, true, kCharacter, 27},
        // Special keys, in GLUT's numbering.
        {"F1", 0, false, kSpecial, GLUT_KEY_F1},
        {"F12", 0, false, kSpecial, GLUT_KEY_F12},
        {"F13", 0, false, kNone, 0},
        {"F0", 0, false, kNone, 0},
        {"ArrowLeft", 0, false, kSpecial, GLUT_KEY_LEFT},
        {"ArrowUp", 0, false, kSpecial, GLUT_KEY_UP},
        {"ArrowRight", 0, false, kSpecial, GLUT_KEY_RIGHT},
        {"ArrowDown", 0, false, kSpecial, GLUT_KEY_DOWN},
        {"PageUp", 0, false, kSpecial, GLUT_KEY_PAGE_UP},
        {"PageDown", 0, false, kSpecial, GLUT_KEY_PAGE_DOWN},
        {"Home", 0, false, kSpecial, GLUT_KEY_HOME},
        {"End", 0, false, kSpecial, GLUT_KEY_END},
        {"Insert", 0, false, kSpecial, GLUT_KEY_INSERT},
        {"NumLock", 0, false, kSpecial, GLUT_KEY_NUM_LOCK},
        {"Clear", 3, false, kSpecial, GLUT_KEY_BEGIN},  // keypad 5 without Num Lock
        {"Shift", 1, false, kSpecial, GLUT_KEY_SHIFT_L},
        {"Shift", 2, false, kSpecial, GLUT_KEY_SHIFT_R},
        {"Control", 1, true, kSpecial, GLUT_KEY_CTRL_L},
        {"Control", 2, true, kSpecial, GLUT_KEY_CTRL_R},
        {"Alt", 1, false, kSpecial, GLUT_KEY_ALT_L},
        {"Alt", 2, false, kSpecial, GLUT_KEY_ALT_R},
        // Neither.
        {"Meta", 1, false, kNone, 0},
        {"Dead", 0, false, kNone, 0},
        {"Unidentified", 0, false, kNone, 0},
        {"", 0, false, kNone, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.key << "\" at " << c.location
                                        << (c.isControlDown ? " with Control" : ""));
        const ofWebKey key = ofTranslateWebKey(c.key, c.location, c.isControlDown);
        EXPECT_EQ(key.kind, c.kind);
        EXPECT_EQ(key.code, c.code);
    }
}

}  // namespace
