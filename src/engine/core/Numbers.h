// Conversions to numbers that are defined for every input, however hostile.
#pragma once

#include <string_view>

namespace vellory {

/// The decimal integer that a text begins with, held to the range of int; 0 when there is none.
int toInt(std::string_view text);

/// The finite decimal number that a text begins with, in any locale; 0 when there is none.
double toDouble(std::string_view text);
float toFloat(std::string_view text);

/// Truncates toward zero, held to the range of int; 0 for "not a number".
int truncateToInt(double number);

/// Held to the finite range of float.
float narrowToFloat(double number);

} // namespace vellory
