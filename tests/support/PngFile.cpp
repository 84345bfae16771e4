/*
 * Decodes a PNG with libpng's simplified interface in two steps: the first read gives the size,
 * from which the buffer is made that the second fills.
 */
#include "PngFile.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

PngFile readPng(const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    }
    // B, G, R, A in memory: 0xAARRGGBB as a little-endian 32-bit number.
    image.format = PNG_FORMAT_BGRA;
    PngFile file;
    file.width = static_cast<int>(image.width);
    file.height = static_cast<int>(image.height);
    // One word per pixel, so 4 by 2 pixels take 8 words; the stride of 0 below means rows without
    // padding.
    file.pixels.resize(static_cast<size_t>(image.width) * image.height);
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels read as little-endian words");
    if (!png_image_finish_read(&image, nullptr, file.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot read " + path + ": " + image.message);
    }
    return file;
}
