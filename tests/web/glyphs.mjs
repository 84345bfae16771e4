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

// Where a line goes on a display of `scale` device pixels per logical pixel, (x, y) being
// logical: each font pixel a block of n × n device pixels (n the whole part of the scale, at
// least 1); the pen on the device pixel the point falls in, the point placed at scale 1 below
// 1. `baselineRow` is the device row (top down) just below the baseline: a point at y·s lies in
// row ⌈y·s⌉ − 1.
function penAt(x, y, scale) {
  const placement = Math.max(1, scale);
  return {
    block: Math.max(1, Math.floor(scale)),
    column: Math.floor(x * placement),
    baselineRow: Math.ceil(y * placement),
  };
}

// The device row (top down) of the top of cell row k's blocks.
const cellRowTop = (pen, k) => pen.baselineRow + (kCellBottomBelowBaseline - k) * pen.block;

// The pixels ("x,y") a line of printable ASCII inks with its baseline's left end at (x, y), on a
// display of `scale` (1 unless given).
export function textInk(font, text, x, y, scale = 1) {
  const pen = penAt(x, y, scale);
  const ink = new Set();
  let left = pen.column;
  for (const character of text) {
    const glyph = font[character.charCodeAt(0)];
    for (let k = 0; k < kHeight; ++k) {
      for (let column = 0; column < 8; ++column) {
        if (!isInked(glyph, k, column)) continue;
        for (let dy = 0; dy < pen.block; ++dy) {
          for (let dx = 0; dx < pen.block; ++dx) {
            ink.add(`${left + column * pen.block + dx},${cellRowTop(pen, k) + dy}`);
          }
        }
      }
    }
    left += glyph.width * pen.block;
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

// The line of text in `color` with its baseline's left end at (x, y), on a display of `scale`,
// one cell at a time matched against the printable glyphs, every device pixel of each compared
// block; '?' for a cell that matches none. Trailing blank cells dropped.
export function readText(font, image, color, x, y, scale = 1) {
  const pen = penAt(x, y, scale);
  const cellWidth = 8 * pen.block;
  const matchesAt = (glyph, left) => {
    for (let k = kFirstComparedRow; k <= kLastComparedRow; ++k) {
      for (let column = 0; column < 8; ++column) {
        for (let dy = 0; dy < pen.block; ++dy) {
          for (let dx = 0; dx < pen.block; ++dx) {
            const inked = image.at(left + column * pen.block + dx, cellRowTop(pen, k) + dy) === color;
            if (inked !== isInked(glyph, k, column)) return false;
          }
        }
      }
    }
    return true;
  };
  let text = '';
  for (let left = pen.column; left + cellWidth <= image.width; left += cellWidth) {
    let found = '?';
    for (let code = 32; code < 127; ++code) {
      if (matchesAt(font[code], left)) {
        found = String.fromCharCode(code);
        break;
      }
    }
    text += found;
  }
  return text.replace(/ +$/, '');
}
