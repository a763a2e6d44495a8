// A sprite that is drawn in shades of gray, and the program that does it for any node.
#pragma once

#include "engine/render/Program.h"

namespace vellory {

class RQSpriteShaderGray {
public:
    static Program* getShader();
};

} // namespace vellory
