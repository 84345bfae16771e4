#include "ofUtils.h"

#include <charconv>
#include <cstdio>
#include <system_error>

std::string ofToString(double value, int precision) {
    char text[400];
#ifdef __cpp_lib_to_chars  // floating-point to_chars
    // to_chars ignores the locale, so a comma-decimal locale cannot leak into the overlay.
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    if (result.ec != std::errc()) return {};
    return std::string(text, result.ptr);
#else
    // A C++ library without floating-point to_chars (the web build's). Its C library has only
    // the C locale, so printf's decimal point is always a dot, and it rounds as exactly.
    const int length = std::snprintf(text, sizeof text, "%.*f", precision, value);
    if (length < 0 || length >= static_cast<int>(sizeof text)) return {};
    return std::string(text, length);
#endif
}

std::string ofToString(int value) {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
