/*
 * Reads a display scale out of the X resources text, line by line: the last Xft.dpi line decides,
 * and its value goes through ofScaleFromDotsPerInch.
 */
#include "ofXResources.h"

#include <cstdlib>
#include <sstream>

#include "ofDisplayScale.h"

namespace {

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<float> ofScaleFromXResources(const std::string& resources) {
    std::istringstream lines(resources);
    std::string line;
    std::optional<float> scale;
    // Each line is "name:\tvalue"; a later line for the same name wins, as in Xlib's database.
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos || trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
        const std::string value = trimmed(line.substr(colon + 1));
        char* end = nullptr;
        const float dotsPerInch = std::strtof(value.c_str(), &end);
        // A bad later line also clears the scale an earlier one gave. "96dpi" fails because strtof
        // stops at the "d"; the negated comparison refuses NaN as well as zero and negatives.
        if (value.empty() || *end != '\0' || !(dotsPerInch > 0)) {
            scale.reset();
            continue;
        }
        scale = ofScaleFromDotsPerInch(dotsPerInch);
    }
    return scale;
}
