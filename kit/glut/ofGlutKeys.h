#pragma once

#include "ofKeys.h"

// GLUT's special-key codes (F1 1 to F12 12, the arrows 100 to 103, then Page Up, Page Down,
// Home, End, Insert, Num Lock, Begin, Delete, the left and right Shift, Control, Alt and Super)
// are the kit's special keys less OF_KEY_SPECIAL, so the translation only adds it; any other
// code GLUT may send keeps the same rule. ofAppGlutWindow.cpp checks the correspondence against
// GLUT's own header when it compiles.
constexpr int ofGlutSpecialKey(int glutCode) { return glutCode | OF_KEY_SPECIAL; }

// A character key is its character.
constexpr int ofGlutCharacterKey(unsigned char character) { return character; }

// GLUT names a key only by what it types, which the modifiers change between its press and its
// release: the key itself is taken as the letter whatever its case or Control (Control-F types
// 6), and as the character otherwise. Backspace, Tab and Enter type what Control-H, -I and -M
// do, and stay themselves. Special keys are their kit code, apart from every character.
constexpr int ofGlutCharacterPhysicalKey(unsigned char character) {
    if (character >= 'A' && character <= 'Z') return character - 'A' + 'a';
    if (character >= 1 && character <= 26 && character != 8 && character != 9 && character != 13) {
        return character - 1 + 'a';
    }
    return character;
}

// GLUT numbers the pointer's buttons from 0 (left, middle, right, then the wheel's steps as
// buttons 3 and up), as the kit does.
constexpr int ofGlutPointerButton(int glutButton) { return glutButton; }
