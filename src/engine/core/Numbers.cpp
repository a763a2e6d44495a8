/*
 * Parses text as a double and then clamps it to the narrower type, so a number too large for int
 * ends at the limit.
 */
#include "engine/core/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace vellory {

namespace {
double leadingNumber(std::string_view text, std::chars_format format)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays 0 when nothing can be parsed, because `from_chars` then leaves it alone.
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, format);
    return std::isfinite(number) ? number : 0;
}
} // namespace

int toInt(std::string_view text)
{
    return truncateToInt(leadingNumber(text, std::chars_format::fixed));
}

double toDouble(std::string_view text)
{
    return leadingNumber(text, std::chars_format::general);
}

float toFloat(std::string_view text)
{
    return narrowToFloat(toDouble(text));
}

int truncateToInt(double number)
{
    // A NaN would pass through the clamp, and casting it is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

float narrowToFloat(double number)
{
    return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

} // namespace vellory
