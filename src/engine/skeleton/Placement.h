// Where a bone stands in its parent, or a picture on its bone.
#pragma once

#include "engine/core/Geometry.h"

namespace vellory {

struct Placement {
    Vec2 position{0, 0};
    /// Degrees, counter-clockwise: the opposite of a node's.
    float rotation = 0;
    Vec2 scale{1, 1};

    Mat4 toMatrix() const;
    /// What a transform amounts to, leaving out any skew.
    static Placement of(const Mat4& transform);
};

} // namespace vellory
