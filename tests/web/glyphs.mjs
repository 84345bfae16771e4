// The bitmap font as the tests know it: read from the committed font table (generated from the
// X11 misc-fixed 8x13 font), never from the program's drawing. The ink a line of text makes,
// and reading a line back from a frame.
import { readFileSync } from 'node:fs';

const kHeight = 14;
const kCellBottomBelowBaseline = 2;  // cell row k of a glyph at baseline y is pixel row y + 2 − k
// The rows compared when reading: every ink row but the descenders' lowest, which the line
// below shares (the overlay's lines are 10 pixels apart).
const kFirstComparedRow = 2;
const kLastComparedRow = 11;

export function loadFont(tablePath) {
  const glyphs = [];
  // One glyph a line, in byte order.
  const entry = /^ {4}\{(\d+), \{((?:0x[0-9a-f]{2}, ){13}0x[0-9a-f]{2})\}\},/gm;
  for (const match of readFileSync(tablePath, 'utf8').matchAll(entry)) {
    glyphs.push({ width: Number(match[1]), rows: match[2].split(', ').map(Number) });
  }
  if (glyphs.length !== 256 || glyphs.includes(undefined)) throw new Error('font table unreadable');
  return glyphs;
}

const isInked = (glyph, k, column) => ((glyph.rows[k] >> (7 - column)) & 1) === 1;

// The pixels ("x,y") a line of printable ASCII inks with its baseline's left end at (x, y).
export function textInk(font, text, x, y) {
  const ink = new Set();
  let penX = x;
  for (const character of text) {
    const glyph = font[character.charCodeAt(0)];
    for (let k = 0; k < kHeight; ++k) {
      for (let column = 0; column < 8; ++column) {
        if (isInked(glyph, k, column)) ink.add(`${penX + column},${y + kCellBottomBelowBaseline - k}`);
      }
    }
    penX += glyph.width;
  }
  return ink;
}

export function pixelsOfColor(image, color, { width = image.width, height = image.height } = {}) {
  const found = new Set();
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) if (image.at(x, y) === color) found.add(`${x},${y}`);
  }
  return found;
}

// The line of text in `color` with its baseline's left end at (x, y), one 8-pixel cell at a
// time matched against the printable glyphs; '?' for a cell that matches none. Trailing
// blank cells dropped.
export function readText(font, image, color, x, y) {
  let text = '';
  for (let left = x; left + 8 <= image.width; left += 8) {
    let found = '?';
    for (let code = 32; code < 127; ++code) {
      let matches = true;
      for (let k = kFirstComparedRow; k <= kLastComparedRow && matches; ++k) {
        const row = y + kCellBottomBelowBaseline - k;
        for (let column = 0; column < 8 && matches; ++column) {
          const inked = image.at(left + column, row) === color;
          matches = inked === isInked(font[code], k, column);
        }
      }
      if (matches) {
        found = String.fromCharCode(code);
        break;
      }
    }
    text += found;
  }
  return text.replace(/ +$/, '');
}
