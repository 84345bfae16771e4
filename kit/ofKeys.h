#pragma once

// The kit's key codes, as the app's key hooks see them on every platform. A character key is
// its character, 0–255 (Latin-1; with Control, the control code Control makes of it, so
// Control-F is 6). Every other key is OF_KEY_SPECIAL plus a number below 256, so the two ranges
// never meet and no special key is ever taken for Escape. Each window layer turns its
// platform's keys into these; a key with no code here (a character beyond Latin-1, a dead key)
// is not reported.
#include <string_view>

constexpr int OF_KEY_BACKSPACE = 8;
constexpr int OF_KEY_TAB = 9;
constexpr int OF_KEY_RETURN = 13;
constexpr int OF_KEY_ESC = 27;
constexpr int OF_KEY_DEL = 127;
constexpr int OF_KEY_SPECIAL = 256;
constexpr int OF_KEY_LAST_CHARACTER = 0xFF;  // Latin-1's last

constexpr int OF_KEY_F1 = OF_KEY_SPECIAL + 1;  // F2 to F12 follow: OF_KEY_F1 + 1 to + 11
constexpr int OF_KEY_F12 = OF_KEY_SPECIAL + 12;
constexpr int OF_FUNCTION_KEYS = OF_KEY_F12 - OF_KEY_F1 + 1;
constexpr int OF_KEY_LEFT = OF_KEY_SPECIAL + 100;
constexpr int OF_KEY_UP = OF_KEY_SPECIAL + 101;
constexpr int OF_KEY_RIGHT = OF_KEY_SPECIAL + 102;
constexpr int OF_KEY_DOWN = OF_KEY_SPECIAL + 103;
constexpr int OF_KEY_PAGE_UP = OF_KEY_SPECIAL + 104;
constexpr int OF_KEY_PAGE_DOWN = OF_KEY_SPECIAL + 105;
constexpr int OF_KEY_HOME = OF_KEY_SPECIAL + 106;
constexpr int OF_KEY_END = OF_KEY_SPECIAL + 107;
constexpr int OF_KEY_INSERT = OF_KEY_SPECIAL + 108;
constexpr int OF_KEY_NUM_LOCK = OF_KEY_SPECIAL + 109;
constexpr int OF_KEY_BEGIN = OF_KEY_SPECIAL + 110;  // the keypad's 5 without Num Lock
constexpr int OF_KEY_DELETE = OF_KEY_SPECIAL + 111;
constexpr int OF_KEY_LEFT_SHIFT = OF_KEY_SPECIAL + 112;
constexpr int OF_KEY_RIGHT_SHIFT = OF_KEY_SPECIAL + 113;
constexpr int OF_KEY_LEFT_CONTROL = OF_KEY_SPECIAL + 114;
constexpr int OF_KEY_RIGHT_CONTROL = OF_KEY_SPECIAL + 115;
constexpr int OF_KEY_LEFT_ALT = OF_KEY_SPECIAL + 116;
constexpr int OF_KEY_RIGHT_ALT = OF_KEY_SPECIAL + 117;
constexpr int OF_KEY_LEFT_SUPER = OF_KEY_SPECIAL + 118;
constexpr int OF_KEY_RIGHT_SUPER = OF_KEY_SPECIAL + 119;

// Whether `key` is one of the codes above: a character or a special key.
constexpr bool ofIsKitKey(int key) { return key >= 0 && key < 2 * OF_KEY_SPECIAL; }

// What Control makes of a character, by Xlib's rule, which is what a desktop window hands the
// app under X, so every layer hands the same: the ASCII range from @ folds onto the control
// codes (Control-[ is Escape), as does the space; the digits 2 to 8 and the slash take the codes
// of a VT220's keyboard; anything else stays itself.
constexpr int ofControlCharacter(int character) {
    if ((character >= '@' && character < 0x7F) || character == ' ') return character & 0x1F;
    if (character == '2') return 0;
    if (character >= '3' && character <= '7') return character - '3' + 27;
    if (character == '8') return 0x7F;
    if (character == '/') return '_' & 0x1F;
    return character;
}

// The one code point `text` holds in UTF-8, or -1 when it holds none or more than one (a key's
// name, such as "Enter"). A layer that gets a key as the text it types reports it as its
// character when that is at most OF_KEY_LAST_CHARACTER, and not at all otherwise.
constexpr int ofSingleCodePoint(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isFollowing = [&](size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (text.size() == 1 && byte(0) < 0x80) return byte(0);
    if (text.size() == 2 && (byte(0) & 0xE0) == 0xC0 && isFollowing(1)) {
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    }
    if (text.size() == 3 && (byte(0) & 0xF0) == 0xE0 && isFollowing(1) && isFollowing(2)) {
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    }
    if (text.size() == 4 && (byte(0) & 0xF8) == 0xF0 && isFollowing(1) && isFollowing(2) &&
        isFollowing(3)) {
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) |
               (byte(3) & 0x3F);
    }
    return -1;
}

// The pointer's buttons, numbered from 0; buttons past the third (a wheel's steps, side
// buttons) follow on from OF_MOUSE_BUTTON_RIGHT + 1.
constexpr int OF_MOUSE_BUTTON_LEFT = 0;
constexpr int OF_MOUSE_BUTTON_MIDDLE = 1;
constexpr int OF_MOUSE_BUTTON_RIGHT = 2;
