#pragma once

#include <string>

// A key of a web page's keyboard event in the kit's terms, so that a page hands the app the
// codes a desktop window hands it: a character (0–255; with Control, the control code Xlib
// makes of it, so Control-F is 6) or a special key in GLUT's numbering (F1–F12
// 1–12, the arrows 100–103, Page Up and Down, Home, End, Insert, Num Lock, Begin 104–110,
// left and right Shift, Control and Alt 112–117). Keys with neither (a character beyond
// Latin-1, Meta, dead keys) are nothing.
struct ofWebKey {
    enum Kind { None, Character, Special };
    Kind kind = None;
    int code = 0;
};

// `key` is the event's key value in UTF-8 ("f", "Escape", "ArrowLeft"); `location` its
// location (1 left, 2 right); `isControlDown` whether Control was held.
ofWebKey ofTranslateWebKey(const std::string& key, int location, bool isControlDown);
