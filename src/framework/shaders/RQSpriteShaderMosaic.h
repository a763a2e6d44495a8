// A sprite broken into squares of one colour each, on a grid that is fixed to the screen.
#pragma once

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

class RQSpriteShaderMosaic : public RQSpriteShaderKind<RQSpriteShaderMosaic> {
public:
    /// The side of a square in pixels; ignored unless above 0.
    void setMosaic(float side);

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    std::string_view getShaderName() const override { return "mosaic"; }
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    float m_side = 0;
    float m_rowDirection = 1;
};

} // namespace vellory
