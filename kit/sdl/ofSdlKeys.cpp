#include "ofSdlKeys.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>

#include "ofKeys.h"

namespace {

struct NamedKey {
    SDL_Keycode sdl;
    int code;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, OF_KEY_ESC},
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_TAB, 9},
    {SDLK_BACKSPACE, 8},
    {SDLK_DELETE, 127},
    {SDLK_LEFT, OF_KEY_LEFT},
    {SDLK_UP, OF_KEY_UP},
    {SDLK_RIGHT, OF_KEY_RIGHT},
    {SDLK_DOWN, OF_KEY_DOWN},
    {SDLK_PAGEUP, OF_KEY_PAGE_UP},
    {SDLK_PAGEDOWN, OF_KEY_PAGE_DOWN},
    {SDLK_HOME, OF_KEY_HOME},
    {SDLK_END, OF_KEY_END},
    {SDLK_INSERT, OF_KEY_INSERT},
    {SDLK_NUMLOCKCLEAR, OF_KEY_NUM_LOCK},
    {SDLK_CLEAR, OF_KEY_BEGIN},
    {SDLK_LSHIFT, OF_KEY_LEFT_SHIFT},
    {SDLK_RSHIFT, OF_KEY_RIGHT_SHIFT},
    {SDLK_LCTRL, OF_KEY_LEFT_CONTROL},
    {SDLK_RCTRL, OF_KEY_RIGHT_CONTROL},
    {SDLK_LALT, OF_KEY_LEFT_ALT},
    {SDLK_RALT, OF_KEY_RIGHT_ALT},
    {SDLK_LGUI, OF_KEY_LEFT_SUPER},
    {SDLK_RGUI, OF_KEY_RIGHT_SUPER},
};

constexpr int kFunctionKeys = 12;
constexpr int kLatin1Last = 0xFF;

}  // namespace

std::optional<int> ofSdlKeyCode(int sdlKeycode, bool isControlDown) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.sdl == sdlKeycode) return named.code;
    }
    // SDL numbers F1 to F12 in a row.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode < SDLK_F1 + kFunctionKeys) {
        return OF_KEY_F1 + (sdlKeycode - SDLK_F1);
    }
    // A key that types a character has that character (unshifted, as the layout places it) as
    // its keycode.
    const bool isCharacter = (sdlKeycode & SDLK_SCANCODE_MASK) == 0 && sdlKeycode >= ' ' &&
                             sdlKeycode <= kLatin1Last && sdlKeycode != 0x7F;
    if (isCharacter && isControlDown) return ofControlCharacter(sdlKeycode);
    return std::nullopt;
}

std::optional<int> ofSdlTextKey(const char* text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t size = std::strlen(text);
    if (size == 1 && bytes[0] < 0x80) return bytes[0];
    if (size == 2 && (bytes[0] & 0xE0) == 0xC0 && (bytes[1] & 0xC0) == 0x80) {
        const int character = ((bytes[0] & 0x1F) << 6) | (bytes[1] & 0x3F);
        if (character <= kLatin1Last) return character;
    }
    return std::nullopt;
}
