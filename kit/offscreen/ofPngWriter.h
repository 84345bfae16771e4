#pragma once

#include <cstdint>
#include <string>

// Writes width × height RGBA pixels (rows top down, four bytes each) to a PNG file at `path`
// as 8-bit RGB, alpha left out: uncompressed (zlib's stored blocks), which any PNG reader takes
// and which needs no library. Returns why it could not, in a phrase, or empty.
std::string ofWritePng(const std::string& path, const uint8_t* rgba, int width, int height);
