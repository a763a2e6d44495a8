// One picture of a sprite sheet.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace vellory {

class SpriteFrame : public Ref {
public:
    RefPtr<Texture> texture;
    /// In pixels from the sheet's top left; the size is that of the upright picture.
    Rect rect;
    /// Stored turned a quarter clockwise.
    bool rotated = false;
    /// The size before transparent margins were cut off, and how far the centre of the rest lies from its centre.
    Size sourceSize;
    Vec2 offset{0, 0};
};

} // namespace vellory
