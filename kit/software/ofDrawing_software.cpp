// Drawing without GL: the kit rasterizes into pixels of its own and hands them to the window
// once a frame (a web page puts them on a 2-D canvas). It follows GL's rules, so it looks the
// same as GL: vertices through the same screen transform in single precision, snapped to 1/256 of a
// pixel as Mesa's and SwiftShader's rasterizers snap them; a pixel is covered when its centre
// lies inside a triangle, and a centre exactly on an edge two triangles share goes to one of
// them only (the top-left rule, in GL's window coordinates, y up); text inks exactly the
// pixels its glyphs set. Outlines are plain lines, not GL's diamond-exit rule: nothing in this
// program draws one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ofScreenTransforms.h"
#include "ofSoftwareDrawing.h"

namespace {

constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixels = int64_t{1} << kSubpixelBits;

struct FixedPoint {
    int64_t x;
    int64_t y;  // GL window coordinates, y up, in 1/256 pixel
};

uint32_t packColor(float red, float green, float blue) {
    // GL's conversion of a colour channel to 8 bits: the nearest step. Bytes in memory R, G, B,
    // A, as ImageData takes them.
    const auto channel = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return channel(red) | channel(green) << 8 | channel(blue) << 16 | 0xFFu << 24;
}

class SoftwareDrawing : public ofDrawing {
public:
    explicit SoftwareDrawing(ofShowPixels show) : show(show) {}

    void setUp() override { setColor(1, 1, 1); }

    void setColor(float red, float green, float blue) override {
        color = packColor(red, green, blue);
    }

    void addDisc(float x, float y, float radius) override {
        float vertices[2 * OF_CIRCLE_RESOLUTION];
        ofCircleVertices(x, y, radius, vertices);
        FixedPoint window[OF_CIRCLE_RESOLUTION];
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            window[k] = toWindow(vertices[2 * k], vertices[2 * k + 1]);
        }
        // The fan, as WebGL draws it: (0, k, k + 1).
        for (int k = 1; k + 1 < OF_CIRCLE_RESOLUTION; ++k) {
            fillTriangle(window[0], window[k], window[k + 1]);
        }
    }

    void drawOutline(float x, float y, float radius) override {
        float vertices[2 * OF_CIRCLE_RESOLUTION];
        ofCircleVertices(x, y, radius, vertices);
        for (int k = 0; k < OF_CIRCLE_RESOLUTION; ++k) {
            const int next = (k + 1) % OF_CIRCLE_RESOLUTION;
            drawLine(toWindow(vertices[2 * k], vertices[2 * k + 1]),
                     toWindow(vertices[2 * next], vertices[2 * next + 1]));
        }
    }

    void setScreen(int width, int height) override {
        ofMatrix4 transform;
        ofScreenTransform(width, height, transform);
        // The vertex shader works in single precision.
        for (int i = 0; i < 16; ++i) sceneTransform[i] = static_cast<float>(transform[i]);
    }

    void setViewport(int width, int height) override {
        viewportWidth = width;
        viewportHeight = height;
        pixels.resize(static_cast<size_t>(width) * height);
    }

    void clear(const float (&background)[4]) override {
        std::fill(pixels.begin(), pixels.end(),
                  packColor(background[0], background[1], background[2]));
    }

    void addGlyphs(const std::vector<ofPlacedGlyph>& glyphs) override {
        for (const ofPlacedGlyph& placed : glyphs) {
            ofForEachInkedPixel(placed, [&](int column, int row) { setPixel(column, row); });
        }
    }

    void flush() override {
        if (pixels.empty()) return;
        show(reinterpret_cast<const uint8_t*>(pixels.data()), viewportWidth, viewportHeight);
    }

private:
    // A point of the scene through the screen transform and the viewport, as GL takes it:
    // clip coordinates, the division by w, the viewport's scale and offset, all in single
    // precision; then snapped to the rasterizer's grid.
    FixedPoint toWindow(float x, float y) const {
        const float* m = sceneTransform;
        const float clipX = m[0] * x + m[4] * y + m[12];
        const float clipY = m[1] * x + m[5] * y + m[13];
        const float clipW = m[3] * x + m[7] * y + m[15];
        const float halfWidth = viewportWidth * 0.5f;
        const float halfHeight = viewportHeight * 0.5f;
        const float windowX = (clipX / clipW) * halfWidth + halfWidth;
        const float windowY = (clipY / clipW) * halfHeight + halfHeight;
        return {std::llround(static_cast<double>(windowX) * kSubpixels),
                std::llround(static_cast<double>(windowY) * kSubpixels)};
    }

    // Pixel (column, row) of GL's window coordinates, row 0 at the bottom.
    void setPixel(int column, int row) {
        if (column < 0 || row < 0 || column >= viewportWidth || row >= viewportHeight) return;
        pixels[static_cast<size_t>(viewportHeight - 1 - row) * viewportWidth + column] = color;
    }

    // Which side of the directed edge a → b the point p lies: positive on its left (y up).
    static int64_t edge(const FixedPoint& a, const FixedPoint& b, int64_t px, int64_t py) {
        return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    }

    // With the triangle counter-clockwise, a centre exactly on an edge belongs to it when the
    // edge is a left one (going down) or a top one (level, going left): of two triangles
    // sharing the edge exactly one has it so.
    static bool isTopLeft(const FixedPoint& a, const FixedPoint& b) {
        return b.y < a.y || (b.y == a.y && b.x < a.x);
    }

    void fillTriangle(FixedPoint a, FixedPoint b, FixedPoint c) {
        const int64_t area = edge(a, b, c.x, c.y);
        if (area == 0) return;
        if (area < 0) std::swap(b, c);
        const int64_t half = kSubpixels / 2;
        // The pixels whose centres (column + ½, row + ½) may lie inside.
        const auto firstCentre = [&](int64_t low) {
            return static_cast<int>((low - half + kSubpixels - 1) >> kSubpixelBits);
        };
        const auto lastCentre = [&](int64_t high) {
            return static_cast<int>((high - half) >> kSubpixelBits);
        };
        const int left = std::max(0, firstCentre(std::min({a.x, b.x, c.x})));
        const int right = std::min(viewportWidth - 1, lastCentre(std::max({a.x, b.x, c.x})));
        const int bottom = std::max(0, firstCentre(std::min({a.y, b.y, c.y})));
        const int top = std::min(viewportHeight - 1, lastCentre(std::max({a.y, b.y, c.y})));
        const bool isTopLeftAB = isTopLeft(a, b);
        const bool isTopLeftBC = isTopLeft(b, c);
        const bool isTopLeftCA = isTopLeft(c, a);
        const auto isInside = [](int64_t side, bool isTopLeftEdge) {
            return side > 0 || (side == 0 && isTopLeftEdge);
        };
        for (int row = bottom; row <= top; ++row) {
            const int64_t py = row * kSubpixels + half;
            for (int column = left; column <= right; ++column) {
                const int64_t px = column * kSubpixels + half;
                if (isInside(edge(a, b, px, py), isTopLeftAB) &&
                    isInside(edge(b, c, px, py), isTopLeftBC) &&
                    isInside(edge(c, a, px, py), isTopLeftCA)) {
                    setPixel(column, row);
                }
            }
        }
    }

    void drawLine(const FixedPoint& from, const FixedPoint& to) {
        const double x0 = static_cast<double>(from.x) / kSubpixels;
        const double y0 = static_cast<double>(from.y) / kSubpixels;
        const double x1 = static_cast<double>(to.x) / kSubpixels;
        const double y1 = static_cast<double>(to.y) / kSubpixels;
        const int steps =
            static_cast<int>(std::ceil(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
        for (int i = 0; i < steps; ++i) {
            const double t = (i + 0.5) / steps;
            setPixel(static_cast<int>(std::floor(x0 + (x1 - x0) * t)),
                     static_cast<int>(std::floor(y0 + (y1 - y0) * t)));
        }
    }

    ofShowPixels show;
    float sceneTransform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    int viewportWidth = 0;
    int viewportHeight = 0;
    uint32_t color = 0xFFFFFFFF;
    std::vector<uint32_t> pixels;  // RGBA bytes, rows top down, as ImageData holds them
};

}  // namespace

ofDrawing& ofSoftwareDrawing(ofShowPixels show) {
    static SoftwareDrawing instance(show);
    return instance;
}
