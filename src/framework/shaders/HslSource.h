// The GLSL conversions between RGB and HSL, each component from 0 to 1, for the programs that recolour.
#pragma once

#include <string_view>

namespace vellory {

inline constexpr std::string_view kHslSource = R"(
vec3 toHsl(vec3 c)
{
    float highest = max(c.r, max(c.g, c.b));
    float lowest = min(c.r, min(c.g, c.b));
    float chroma = highest - lowest;
    float lightness = (highest + lowest) / 2.0;
    if (chroma == 0.0)
        return vec3(0.0, 0.0, lightness);
    float sixths = highest == c.r ? (c.g - c.b) / chroma
                 : highest == c.g ? (c.b - c.r) / chroma + 2.0
                                  : (c.r - c.g) / chroma + 4.0;
    return vec3(fract(sixths / 6.0), chroma / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl)
{
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (pure - 0.5) * (1.0 - abs(2.0 * hsl.z - 1.0));
}
)";

} // namespace vellory
