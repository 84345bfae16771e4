#pragma once

#include <string>

// `value` in fixed-point with `precision` digits after a period, rounded, leading minus, no
// grouping, whatever the process locale says: printf's "%.*f" in the C locale.
std::string ofToString(double value, int precision);

// Decimal digits with a leading minus for negatives, as printf's "%d".
std::string ofToString(int value);
