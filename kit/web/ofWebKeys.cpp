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
    {"Enter", 13, false},
    {"Tab", 9, false},
    {"Backspace", 8, false},
    {"Delete", 127, false},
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
};

constexpr int kRightLocation = 2;
constexpr int kFunctionKeys = 12;

// The one code point `text` holds in UTF-8, or -1 when it holds none or several.
int singleCodePoint(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    if (size == 1 && bytes[0] < 0x80) return bytes[0];
    if (size == 2 && (bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
        return ((bytes[0] & 0x1F) << 6) | (bytes[1] & 0x3F);
    }
    if (size == 3 && (bytes[0] & 0xF0) == 0xE0) return 0x800;  // beyond Latin-1 either way
    if (size == 4 && (bytes[0] & 0xF8) == 0xF0) return 0x10000;
    return -1;
}

}  // namespace

std::optional<int> ofTranslateWebKey(const std::string& key, int location, bool isControlDown) {
    if (const int character = singleCodePoint(key); character >= 0) {
        if (character > 255) return std::nullopt;
        return isControlDown ? ofControlCharacter(character) : character;
    }
    if (key.size() >= 2 && key[0] == 'F') {
        int number = 0;
        for (size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') return std::nullopt;
            number = number * 10 + (key[i] - '0');
            if (number > kFunctionKeys) return std::nullopt;
        }
        if (number >= 1) return OF_KEY_F1 + number - 1;
        return std::nullopt;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (std::strcmp(named.name, key.c_str()) != 0) continue;
        const int side = named.hasSides && location == kRightLocation ? 1 : 0;
        return named.code + side;
    }
    return std::nullopt;
}
