/*
 * Builds a whole PNG in memory, then writes it to disk in one go. ofWritePng lays down the
 * signature and three chunks; putChunk frames each with its length and CRC, and zlibStream turns
 * the pixels into the image chunk's data. The file is opened only once all its bytes are ready.
 */
#include "ofPngWriter.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The CRC-32 that ends every chunk (ISO 3309, as PNG defines it), a byte at a time.
uint32_t crc32(const uint8_t* bytes, size_t count, uint32_t crc = 0) {
    // Built on the first call and kept: entry n is what byte n alone leaves in the register after
    // its eight bits are shifted out, lowest first.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> built{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            built[n] = c;
        }
        return built;
    }();
    // Inverted on entry and on return, so an earlier result passed as `crc` carries on where it
    // stopped.
    crc = ~crc;
    for (size_t i = 0; i < count; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Most significant byte first: 258 goes out as 0, 0, 1, 2.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    // The CRC covers type and data but not the length, so `start` is taken after the length; type
    // + 4 leaves out the terminating NUL.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// The image's rows, each after its filter byte (0, none), as one zlib stream of stored blocks.
std::vector<uint8_t> zlibStream(const uint8_t* rgba, int width, int height) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + 3 * static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = rgba + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) raw.insert(raw.end(), row + 4 * x, row + 4 * x + 3);
    }
    constexpr size_t kMostPerBlock = 65535;      // a stored block's length is 16 bits
    std::vector<uint8_t> stream = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
    for (size_t at = 0;;) {
        const size_t length = std::min(kMostPerBlock, raw.size() - at);
        // Tested by position, so even empty data gets its one final block; 70000 bytes go as
        // 65535, then 4465.
        const bool isLast = at + length == raw.size();
        stream.push_back(isLast ? 1 : 0);
        const uint16_t lengthBits = static_cast<uint16_t>(length);
        // The length, then its complement, both low byte first, unlike PNG's own numbers.
        for (const uint16_t half : {lengthBits, static_cast<uint16_t>(~lengthBits)}) {
            stream.push_back(static_cast<uint8_t>(half & 0xFF));
            stream.push_back(static_cast<uint8_t>(half >> 8));
        }
        stream.insert(stream.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                      raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        if (isLast) break;
    }
    // Adler-32 of the uncompressed bytes.
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(stream, (b << 16) | a);
    return stream;
}

}  // namespace

std::string ofWritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // 8 bits a channel, RGB, deflate, adaptive filtering (each row says its own), no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", zlibStream(rgba, width, height));
    putChunk(file, "IEND", {});

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return std::strerror(errno);
    const bool isWritten = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    // Kept before fclose can overwrite it.
    const int writeError = errno;
    // fclose flushes what is still buffered, so its failure is a failed write too.
    if (std::fclose(out) != 0 || !isWritten) {
        return std::strerror(isWritten ? errno : writeError);
    }
    return {};
}
