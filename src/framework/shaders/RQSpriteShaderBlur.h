// A sprite under a tent blur of any radius.
#pragma once

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

class RQSpriteShaderBlur : public RQSpriteShaderKind<RQSpriteShaderBlur> {
public:
    /// In texels; ignored unless above 0.
    void setBlurRadius(float radius);
    /// Samples from the centre to the rim; ignored unless above 1.
    void setBlurSampleNum(float samples);

protected:
    std::string_view getShaderName() const override { return "blur"; }
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    float m_radius = 0;
    float m_samples = 0;
};

} // namespace vellory
