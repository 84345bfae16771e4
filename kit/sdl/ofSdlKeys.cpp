/*
 * Translates SDL's keys into the kit's codes by two routes. ofSdlKeyCode goes by the keycode
 * alone, trying the named keys, then the function keys, then characters under Control. Where it
 * returns nothing, the key's text, if any comes, can go through ofSdlTextKey instead.
 */
#include "ofSdlKeys.h"

#include <SDL2/SDL_keycode.h>

#include "ofKeys.h"

namespace {

struct NamedKey {
    SDL_Keycode sdl;
    int code;
};

// Both Enter keys give the same code, so the app cannot tell them apart.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_ESCAPE, OF_KEY_ESC},
    {SDLK_RETURN, OF_KEY_RETURN},
    {SDLK_KP_ENTER, OF_KEY_RETURN},
    {SDLK_TAB, OF_KEY_TAB},
    {SDLK_BACKSPACE, OF_KEY_BACKSPACE},
    {SDLK_DELETE, OF_KEY_DEL},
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

}  // namespace

std::optional<int> ofSdlKeyCode(int sdlKeycode, bool isControlDown) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.sdl == sdlKeycode) return named.code;
    }
    // SDL numbers F1 to F12 in a row.
    if (sdlKeycode >= SDLK_F1 && sdlKeycode < SDLK_F1 + OF_FUNCTION_KEYS) {
        // The offset carries over: SDLK_F1 + 4, which is F5, gives OF_KEY_F1 + 4.
        return OF_KEY_F1 + (sdlKeycode - SDLK_F1);
    }
    // A key that types a character has that character (unshifted, as the layout places it) as
    // its keycode.
    const bool isCharacter = (sdlKeycode & SDLK_SCANCODE_MASK) == 0 && sdlKeycode >= ' ' &&
                             sdlKeycode <= OF_KEY_LAST_CHARACTER && sdlKeycode != OF_KEY_DEL;
    // Keycodes with SDL's scancode bit set stand for no character and were ruled out above.
    if (isCharacter && isControlDown) return ofControlCharacter(sdlKeycode);
    return std::nullopt;
}

std::optional<int> ofSdlTextKey(const char* text) {
    const int character = ofSingleCodePoint(text);
    // A negative result is turned away too, so it never passes for a key code.
    if (character < 0 || character > OF_KEY_LAST_CHARACTER) return std::nullopt;
    return character;
}
