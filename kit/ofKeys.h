#pragma once

// Key codes as the app's key hooks see them: characters 0–255, special keys (arrows, function
// keys, Home, …) with 256 added so the two ranges never meet. F1 is 257, the right arrow 358.
constexpr int OF_KEY_ESC = 27;
constexpr int OF_KEY_SPECIAL = 256;

inline int ofCharacterKey(unsigned char character) { return character; }
inline int ofSpecialKey(int windowSystemCode) { return windowSystemCode | OF_KEY_SPECIAL; }
