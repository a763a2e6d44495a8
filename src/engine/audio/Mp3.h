// Tells how long an MP3 lasts from its frame headers, without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace vellory {

/// Seconds; nothing when the bytes do not begin (after any tag) with a whole frame.
std::optional<double> mp3Length(std::string_view bytes);

} // namespace vellory
