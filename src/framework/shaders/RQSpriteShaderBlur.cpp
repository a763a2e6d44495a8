/*
 * Averages the texels round each point with weights that fall off towards the rim. The setters
 * only store values; onDrawBindParameters sends them, so a change shows at the next draw.
 */
#include "framework/shaders/RQSpriteShaderBlur.h"

namespace vellory {

namespace {
constexpr float kDefaultRadius = 5;
constexpr float kDefaultSamples = 3;
} // namespace

void RQSpriteShaderBlur::setBlurRadius(float radius)
{
    if (radius > 0)
        m_radius = radius;
}

void RQSpriteShaderBlur::setBlurSampleNum(float samples)
{
    // One sample would fetch the centre alone, which blurs nothing.
    if (samples > 1)
        m_samples = samples;
}

std::string RQSpriteShaderBlur::getShaderFrag() const
{
    // With radius 5 and 3 samples the step is 5/3, so x and y each run from -10/3 to 10/3 in five
    // steps: 25 fetches a pixel.
    return R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleStep;

void main()
{
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float x = sampleStep - blurRadius; x < blurRadius; x += sampleStep) {
        for (float y = sampleStep - blurRadius; y < blurRadius; y += sampleStep) {
            float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
            sum += weight * texture2D(u_texture, v_texCoord + vec2(x, y) * resolution);
            weights += weight;
        }
    }
    gl_FragColor = v_fragmentColor * sum / weights;
})";
}

void RQSpriteShaderBlur::onInitShaderEnded()
{
    // Each initialisation from a texture resets both, so set them after it.
    m_radius = kDefaultRadius;
    m_samples = kDefaultSamples;
}

void RQSpriteShaderBlur::onDrawBindParameters(ProgramState& state)
{
    state.setUniform("resolution", 1.0f / getTextureSize());
    state.setUniform("blurRadius", m_radius);
    state.setUniform("sampleStep", m_radius / m_samples);
}

} // namespace vellory
