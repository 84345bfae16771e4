#include "ofUtils.h"

#include <charconv>
#include <system_error>

std::string ofToString(double value, int precision) {
    // to_chars ignores the locale, so a comma-decimal locale cannot leak into the overlay.
    char text[400];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc()) return {};
    return std::string(text, result.ptr);
}

std::string ofToString(int value) {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
