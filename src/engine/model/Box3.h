// Boxes and rays in space, for telling whether a finger is on a model.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <limits>

namespace vellory {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// Its edges run along the axes. It starts empty.
struct Box3 {
    Vec3 min{std::numeric_limits<float>::infinity()};
    Vec3 max{-std::numeric_limits<float>::infinity()};

    bool isEmpty() const { return min.x > max.x; }
    void include(Vec3 point);
    void include(const Box3& other);

    /// The front face from its top left, counter-clockwise; then the back face from its top right, clockwise.
    std::array<Vec3, 8> getCorners() const;
    /// Whether the ray meets the box once `transform` has placed it, however that turns it.
    bool isHitBy(const Ray& ray, const Mat4& transform) const;

    bool operator==(const Box3&) const = default;
};

inline Vec3 transformPoint3(const Mat4& transform, Vec3 point)
{
    return Vec3(transform * Vec4(point, 1));
}

} // namespace vellory
