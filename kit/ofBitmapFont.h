#pragma once

constexpr int OF_BITMAP_GLYPH_HEIGHT = 14;   // rows in a glyph's cell
constexpr int OF_BITMAP_GLYPH_BASELINE = 3;  // rows of the cell below the pen's baseline

// One glyph: its width and advance in pixels (8 throughout), then its rows from the bottom
// up, most significant bit leftmost. 15 bytes, ready for glBitmap.
struct ofBitmapGlyph {
    unsigned char width;
    unsigned char rows[OF_BITMAP_GLYPH_HEIGHT];
};

// The X11 misc-fixed 8 × 13 font in its ISO 8859-1 layout, indexed by byte value.
extern const ofBitmapGlyph ofBitmapFont[256];
