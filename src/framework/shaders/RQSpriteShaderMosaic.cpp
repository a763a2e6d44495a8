/*
 * Gives all pixels of a screen square the same average of texels. draw notes which way the rows
 * run on the current target, and the base's draw then calls onDrawBindParameters, which sends that
 * with the side and the texture's size.
 */
#include "framework/shaders/RQSpriteShaderMosaic.h"

#include "engine/render/Renderer.h"

namespace vellory {

namespace {
constexpr float kDefaultSide = 12;
}

void RQSpriteShaderMosaic::setMosaic(float side)
{
    if (side > 0)
        m_side = side;
}

// A texture's rows count down, the window's up and a capture's down again.
void RQSpriteShaderMosaic::draw(Renderer& renderer, const Mat4& transform)
{
    // Must be set before the base draws, since the uniforms are sent from there.
    m_rowDirection = -renderer.getTargetFlip()[1][1];
    RQSpriteShader::draw(renderer, transform);
}

std::string RQSpriteShaderMosaic::getShaderFrag() const
{
    // Taking off inSquare brings all pixels of a square to one starting point: with side 12,
    // pixels at 29.5 and 30.5 go back 5.5 and 6.5, both to 24. The loops then make 144 fetches for
    // each pixel.
    return R"(
uniform vec2 resolution;
uniform float mosaic;
uniform float rowDirection;

void main()
{
    vec2 inSquare = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    float samples = 0.0;
    for (float x = 0.0; x < mosaic; ++x) {
        for (float y = 0.0; y < mosaic; ++y) {
            sum += texture2D(u_texture, v_texCoord - (inSquare + vec2(x, y)) * vec2(1.0, rowDirection) / resolution);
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
    state.setUniform("rowDirection", m_rowDirection);
}

} // namespace vellory
