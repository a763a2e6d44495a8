// The three skin tones. Their words are keys and folder names only and never appear on screen.
#pragma once

#include <optional>
#include <string_view>

namespace vellory {

enum class _eSkinColor { White = 1, Yellow, Black };

inline constexpr int kSkinColorCount = 3;

/// The tone numbered 1 to 3; nothing for any other number.
std::optional<_eSkinColor> skinColorFromNumber(int number);
/// "white", "yellow" or "black".
std::string_view skinWord(_eSkinColor skin);
/// "w", "y" or "b".
std::string_view skinLetter(_eSkinColor skin);

} // namespace vellory
