// Colours with eight bits a channel.
#pragma once

#include <cstdint>

namespace vellory {

struct Color3 {
    std::uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    Color3 rgb() const { return {r, g, b}; }
    bool operator==(const Color4&) const = default;
};

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kBlack{0, 0, 0};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = kOpaque)
{
    return {color.r, color.g, color.b, alpha};
}

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

constexpr Color3 modulate(Color3 a, Color3 b)
{
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

} // namespace vellory
