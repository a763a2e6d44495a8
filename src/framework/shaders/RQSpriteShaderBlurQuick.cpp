/*
 * Blurs with a radius and sample count written into the source, which leaves the texture's size as
 * the one value to send. Other sprites can borrow the program through getShader, which uses the
 * same cache entry as this class.
 */
#include "framework/shaders/RQSpriteShaderBlurQuick.h"

namespace vellory {

namespace {

constexpr std::string_view kName = "blurQuick";

// Five samples each way, 5/3 of a texel apart; their weights add up to 15 x 15.
constexpr std::string_view rqshader_sprite_blurquick_frag = R"(
uniform vec2 resolution;

void main()
{
    vec4 sum = vec4(0.0);
    for (int column = -2; column <= 2; ++column) {
        for (int row = -2; row <= 2; ++row) {
            vec2 offset = vec2(column, row) * 5.0 / 3.0;
            vec2 weight = 5.0 - abs(offset);
            sum += weight.x * weight.y * texture2D(u_texture, v_texCoord + offset * resolution);
        }
    }
    gl_FragColor = v_fragmentColor * sum / 225.0;
})";

} // namespace

Program* RQSpriteShaderBlurQuick::getShader()
{
    return addShader(kName, rqshader_sprite_blurquick_frag);
}

std::string_view RQSpriteShaderBlurQuick::getShaderName() const
{
    // This must stay the name getShader uses, or the same source would be cached twice.
    return kName;
}

std::string RQSpriteShaderBlurQuick::getShaderFrag() const
{
    return std::string(rqshader_sprite_blurquick_frag);
}

void RQSpriteShaderBlurQuick::onDrawBindParameters(ProgramState& state)
{
    // Turns offsets in texels into texture coordinates: on a texture 200 wide, one texel is 0.005.
    state.setUniform("resolution", 1.0f / getTextureSize());
}

} // namespace vellory
