#pragma once

#include <algorithm>
#include <cmath>

// The display's scale: device pixels per logical pixel, as the window system reports it (1 on
// an unscaled display, 2 on one at 200 %, 0.67 for a page zoomed out). The app sees logical
// pixels only; the window, the viewport and the drawing are device pixels.

// The dots per inch of a display at scale 1, which X11's Xft.dpi and Windows' DPI count from.
constexpr float ofUnscaledDotsPerInch = 96;

// The scale of a display the system describes by its dots per inch.
constexpr float ofScaleFromDotsPerInch(float dotsPerInch) {
    return dotsPerInch / ofUnscaledDotsPerInch;
}

// The scale a window of `width` × `height` logical pixels is made at on a screen of
// `screenWidth` × `screenHeight` device pixels whose system scale is `scale`: the system's own
// where the screen holds the window, else the largest at which the whole window fits on it. Full
// screen there is then never smaller than the window in logical pixels, so what the app places
// in its window (the fountain's spawn point near the bottom) is on the screen too.
inline float ofScaleThatFits(float scale, int screenWidth, int screenHeight, int width,
                             int height) {
    if (screenWidth <= 0 || screenHeight <= 0 || width <= 0 || height <= 0) return scale;
    return std::min({scale, static_cast<float>(screenWidth) / static_cast<float>(width),
                     static_cast<float>(screenHeight) / static_cast<float>(height)});
}

// The text's block size: each pixel of a glyph becomes n × n device pixels, n the largest whole
// number not above the scale and at least 1, so the text is the font's own pixels, enlarged
// exactly, never smoothed.
constexpr int ofTextBlockSize(float scale) { return scale < 2 ? 1 : static_cast<int>(scale); }

// What a text position in logical pixels is multiplied by to give its device pixels: the scale,
// but never below 1, so that below 1 lines of whole 8 × 13 glyphs keep their distance and the
// second line starts below the first.
constexpr float ofTextPlacementScale(float scale) { return scale < 1 ? 1.0f : scale; }

// The scale the text is laid out at (its block size and placement above): the display's, but
// never below `smallestTextScale`, the least the window system asks for. A page shrunk to fit a
// phone's screen would otherwise draw its text under one CSS pixel a font pixel, too small to
// read; with the page asking for a CSS pixel, the overlay is as tall as on a desktop.
constexpr float ofTextScale(float displayScale, float smallestTextScale) {
    return displayScale < smallestTextScale ? smallestTextScale : displayScale;
}

// A length of `devicePixels` in logical pixels at `scale`, to the nearest whole pixel: a window
// 1920 device pixels wide at 1.5 is 1280 logical pixels.
inline int ofLogicalPixels(int devicePixels, float scale) {
    return static_cast<int>(std::lround(devicePixels / scale));
}

// A length of `logicalPixels` in device pixels at `scale`, to the nearest whole pixel.
inline int ofDevicePixels(int logicalPixels, float scale) {
    return static_cast<int>(std::lround(logicalPixels * scale));
}

// A point a window system reports in its logical pixels (SDL's points, a page's CSS pixels), in
// its device pixels: the device pixel it lies in.
inline int ofDevicePoint(double logical, float scale) { return static_cast<int>(logical * scale); }

// A point the window system reports in device pixels, in logical ones: the logical pixel it lies
// in.
inline int ofLogicalPoint(int devicePixel, float scale) {
    return static_cast<int>(std::floor(devicePixel / scale));
}
