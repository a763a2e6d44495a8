// A sprite under a fixed tent blur of radius 5 texels, and the program that does it for any sprite.
#pragma once

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

class RQSpriteShaderBlurQuick : public RQSpriteShaderKind<RQSpriteShaderBlurQuick> {
public:
    /// Its user sets the uniform "resolution" to one over the texture's size in pixels.
    static Program* getShader();

protected:
    std::string_view getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;
};

} // namespace vellory
