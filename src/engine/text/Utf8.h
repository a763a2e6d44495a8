// Converts between UTF-8 and code points.
#pragma once

#include <string>
#include <string_view>

namespace vellory {

/// A byte that is not part of a well-formed character reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// The bytes of the last character; empty for an empty text.
std::string_view lastUtf8Character(std::string_view text);

} // namespace vellory
