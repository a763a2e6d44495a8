// How drawn pixels are mixed with those already there.
#pragma once

namespace vellory {

/// The numbers are GL's own, which is also how scene documents and particle files name them.
enum class BlendFactor : int {
    Zero = 0,
    One = 1,
    SourceColor = 768,
    OneMinusSourceColor = 769,
    SourceAlpha = 770,
    OneMinusSourceAlpha = 771,
    DestinationAlpha = 772,
    OneMinusDestinationAlpha = 773,
    DestinationColor = 774,
    OneMinusDestinationColor = 775,
    SourceAlphaSaturate = 776,
};

enum class BlendEquation { Add, Subtract, ReverseSubtract };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    /// From the numbers in a file; one that is no factor keeps the premultiplied default.
    static BlendFunc fromCodes(int source, int destination);

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendStraight{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::SourceAlpha, BlendFactor::One};

} // namespace vellory
