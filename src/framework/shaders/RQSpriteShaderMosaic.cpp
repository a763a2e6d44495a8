#include "framework/shaders/RQSpriteShaderMosaic.h"

namespace vellory {

namespace {
constexpr float kDefaultSide = 12;
}

void RQSpriteShaderMosaic::setMosaic(float side)
{
    if (side > 0)
        m_side = side;
}

std::string RQSpriteShaderMosaic::getShaderFrag() const
{
    return R"(
uniform vec2 resolution;
uniform float mosaic;

void main()
{
    vec2 inSquare = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    float samples = 0.0;
    for (float x = 0.0; x < mosaic; ++x) {
        for (float y = 0.0; y < mosaic; ++y) {
            sum += texture2D(u_texture, v_texCoord - (inSquare + vec2(x, y)) / resolution);
            ++samples;
        }
    }
    gl_FragColor = sum / samples;
})";
}

void RQSpriteShaderMosaic::onInitShaderEnded()
{
    m_side = kDefaultSide;
}

void RQSpriteShaderMosaic::onDrawBindParameters(ProgramState& state)
{
    state.setUniform("resolution", getTextureSize());
    state.setUniform("mosaic", m_side);
}

} // namespace vellory
