#include "framework/shaders/MaskShaders.h"

#include "framework/shaders/HslSource.h"

#include <fmt/core.h>

namespace vellory {

namespace {

/// A program that draws `formula`, a colour made from the texture's colour `t` and the mask's colour `m`.
std::string combine(std::string_view formula)
{
    return fmt::format(R"(
uniform sampler2D u_mask;

void main()
{{
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_fragmentColor * ({});
}})",
                       formula);
}

/// `fromMask` has a 1 for each of hue, saturation and lightness that the mask supplies.
std::string combineHsl(std::string_view fromMask)
{
    const std::string mixed = fmt::format("vec4(toRgb(mix(toHsl(t.rgb), toHsl(m.rgb), vec3({}))), t.a)", fromMask);
    return std::string(kHslSource) + combine("m.a == 0.0 || t.a == 0.0 ? t : " + mixed);
}

} // namespace

std::string RQSpriteShaderHue::getShaderFrag() const
{
    return combineHsl("1, 0, 0");
}

std::string RQSpriteShaderSaturation::getShaderFrag() const
{
    return combineHsl("0, 1, 0");
}

std::string RQSpriteShaderLuminosity::getShaderFrag() const
{
    return combineHsl("0, 0, 1");
}

std::string RQSpriteShaderColor::getShaderFrag() const
{
    return combineHsl("1, 1, 0");
}

std::string RQSpriteShaderScreen::getShaderFrag() const
{
    return combine("t * m");
}

std::string RQSpriteShaderMultiply::getShaderFrag() const
{
    return combine("vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)");
}

std::string RQSpriteShaderOverlay::getShaderFrag() const
{
    return combine("vec4(mix(2.0 * t * m, 1.0 - 2.0 * (1.0 - t) * (1.0 - m), step(0.5, t)).rgb, t.a)");
}

} // namespace vellory
