// A sprite that is drawn in shades of gray, and the program that does it for any node.
#pragma once

#include "engine/render/Program.h"
#include "framework/widgets/RQSprite.h"

namespace vellory {

class RQSpriteShaderGray : public RQSprite {
public:
    static RQSpriteShaderGray* create(const std::string& file);
    static Program* getShader();

protected:
    virtual void onInit() { setGrayEnabled(true, true); }
};

} // namespace vellory
