/*
 * Turns a browser key value into a kit key code by trying three forms in turn: a single character,
 * a function key, then a name from a fixed table. The order matters, because the letter F must be
 * taken as a character before the function-key branch sees it. A key that fits none of them gives
 * nothing.
 */
#include "ofWebKeys.h"

#include <cstring>

#include "ofKeys.h"

namespace {

struct NamedKey {
    const char* name;
    int code;  // for a key that differs left and right, the left one's; the right one's is +1
    bool hasSides;
};

constexpr NamedKey kNamedKeys[] = {
    {"Escape", OF_KEY_ESC, false},
    {"Enter", OF_KEY_RETURN, false},
    {"Tab", OF_KEY_TAB, false},
    {"Backspace", OF_KEY_BACKSPACE, false},
    {"Delete", OF_KEY_DEL, false},
    {"ArrowLeft", OF_KEY_LEFT, false},
    {"ArrowUp", OF_KEY_UP, false},
    {"ArrowRight", OF_KEY_RIGHT, false},
    {"ArrowDown", OF_KEY_DOWN, false},
    {"PageUp", OF_KEY_PAGE_UP, false},
    {"PageDown", OF_KEY_PAGE_DOWN, false},
    {"Home", OF_KEY_HOME, false},
    {"End", OF_KEY_END, false},
    {"Insert", OF_KEY_INSERT, false},
    {"NumLock", OF_KEY_NUM_LOCK, false},
    {"Clear", OF_KEY_BEGIN, false},
    {"Shift", OF_KEY_LEFT_SHIFT, true},
    {"Control", OF_KEY_LEFT_CONTROL, true},
    {"Alt", OF_KEY_LEFT_ALT, true},
    // The Windows or Command key, Super on the desktop's layers.
    {"Meta", OF_KEY_LEFT_SUPER, true},
};

constexpr int kRightLocation = 2;

}  // namespace

std::optional<int> ofTranslateWebKey(const std::string& key, int location, bool isControlDown) {
    if (const int character = ofSingleCodePoint(key); character >= 0) {
        if (character > OF_KEY_LAST_CHARACTER) return std::nullopt;
        return isControlDown ? ofControlCharacter(character) : character;
    }
    // A longer name that starts with F but has a non-digit after it ends here with nothing, so a
    // table entry starting with F would never be reached.
    if (key.size() >= 2 && key[0] == 'F') {
        int number = 0;
        for (size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') return std::nullopt;
            number = number * 10 + (key[i] - '0');
            // Checking after each digit keeps a long run of digits from overflowing the number.
            if (number > OF_FUNCTION_KEYS) return std::nullopt;
        }
        // Relies on consecutive function-key codes: F1 adds 0 and F2 adds 1, while F0 gives
        // nothing.
        if (number >= 1) return OF_KEY_F1 + number - 1;
        return std::nullopt;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (std::strcmp(named.name, key.c_str()) != 0) continue;
        // Any location other than 2 counts as left, so Shift at location 2 gives OF_KEY_LEFT_SHIFT
        // + 1.
        const int side = named.hasSides && location == kRightLocation ? 1 : 0;
        return named.code + side;
    }
    return std::nullopt;
}
