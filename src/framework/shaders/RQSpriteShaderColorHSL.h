// A sprite dyed in one colour: it takes that colour's hue and keeps its own shading.
#pragma once

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

class RQSpriteShaderColorHSL : public RQSpriteShaderKind<RQSpriteShaderColorHSL> {
public:
    void setMaskColor(Color3 color) { m_maskColor = color; }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

protected:
    std::string_view getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    Color3 m_maskColor = kWhite;
    float m_saturationScale = 1;
    float m_luminosityScale = 1;
};

} // namespace vellory
