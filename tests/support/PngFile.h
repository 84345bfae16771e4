#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG file's pixels, read by libpng: what a picture the project ships holds, to hold the
// program's own images against.
struct PngFile {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, not premultiplied, rows from the top
};

// Reads the PNG file at `path`; throws when it cannot be read as one.
PngFile readPng(const std::string& path);
