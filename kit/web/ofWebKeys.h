#pragma once

#include <optional>
#include <string>

// A key of a web page's keyboard event as the kit's key code (ofKeys.h), so that a page hands
// the app the codes a desktop window hands it: a character 0–255 (with Control, the control
// code Xlib makes of it, so Control-F is 6), or a special key. `key` is the event's key value
// in UTF-8 ("f", "Escape", "ArrowLeft"); `location` its location (1 left, 2 right);
// `isControlDown` whether Control was held. Nothing for keys with no kit code (a character
// beyond Latin-1, Meta, dead keys).
std::optional<int> ofTranslateWebKey(const std::string& key, int location, bool isControlDown);
