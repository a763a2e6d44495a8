/*
 * Recolours each texel in HSL and turns it back to RGB, keeping its alpha. Saturation and
 * lightness are products of the dye's and the texel's own, so a dye without saturation gives
 * grays.
 */
#include "framework/shaders/RQSpriteShaderColorHSL.h"

#include "framework/shaders/HslSource.h"

namespace vellory {

std::string RQSpriteShaderColorHSL::getShaderFrag() const
{
    return std::string(kHslSource) + R"(
uniform vec4 c_mask;
uniform float s_scale;
uniform float l_scale;

void main()
{
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 dye = toHsl(c_mask.rgb);
    vec3 own = toHsl(t.rgb);
    vec3 dyed = vec3(dye.x, dye.y * own.y * s_scale, dye.z * own.z * l_scale);
    gl_FragColor = v_fragmentColor * vec4(toRgb(clamp(dyed, 0.0, 1.0)), t.a);
})";
}

void RQSpriteShaderColorHSL::onDrawBindParameters(ProgramState& state)
{
    // The shader works from 0 to 1, so a channel of 51 is sent as 0.2.
    state.setUniform("c_mask", Vec4(m_maskColor.r, m_maskColor.g, m_maskColor.b, kOpaque) / 255.0f);
    state.setUniform("s_scale", m_saturationScale);
    state.setUniform("l_scale", m_luminosityScale);
}

} // namespace vellory
