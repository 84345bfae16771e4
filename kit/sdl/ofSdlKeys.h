#pragma once

#include <optional>

// SDL's keys in the kit's codes (ofKeys.h), so that a Wayland window hands the app the codes a
// desktop window under X hands it. A key that types a character is reported with the
// character the keyboard's layout and modifiers made of it (SDL's text, from xkbcommon), which
// comes as a separate event after the key's own; every other key is its keycode here.

// The kit's code of a key that types no text, from SDL's keycode: the named keys (Escape,
// Enter, Tab, Backspace, Delete) as their characters, the special keys as OF_KEY_SPECIAL
// codes. With Control held (`isControlDown`), a key that would type a character is that
// character as Control makes it (Control-F is 6), from the keycode's own character, since no
// text comes then. Nothing for a key that types text without Control, or has no kit code.
std::optional<int> ofSdlKeyCode(int sdlKeycode, bool isControlDown);

// The kit's code of the text a key typed (UTF-8): its one character, when that is Latin-1.
// Nothing for no character, several, or one beyond Latin-1.
std::optional<int> ofSdlTextKey(const char* text);
