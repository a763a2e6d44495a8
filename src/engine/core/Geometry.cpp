/*
 * Builds rectangles from opposite corners: union, intersection and transformed boxes pass through
 * `spanning`, which accepts the two points in either order.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace vellory {

Rect Rect::spanning(Vec2 a, Vec2 b)
{
    const Vec2 extent = glm::abs(b - a);
    return {glm::min(a, b), {extent.x, extent.y}};
}

bool Rect::contains(Vec2 point) const
{
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    // Sharing an edge is enough, so `intersected` can give a rectangle of no width that still has
    // a position.
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

Rect Rect::united(const Rect& other) const
{
    return spanning(glm::min(origin, other.origin), glm::max(at(Anchor::kTopRight), other.at(Anchor::kTopRight)));
}

Rect Rect::intersected(const Rect& other) const
{
    if (!intersects(other))
        return {};
    return spanning(glm::max(origin, other.origin), glm::min(at(Anchor::kTopRight), other.at(Anchor::kTopRight)));
}

Rect transformRect(const Mat4& transform, const Rect& rect)
{
    const auto corner = [&](Vec2 anchor) { return transformPoint(transform, rect.at(anchor)); };
    // Both diagonals are needed: turned by 45 degrees, one diagonal of a square stands upright and
    // alone would span a box of no width.
    return Rect::spanning(corner(Anchor::kBottomLeft), corner(Anchor::kTopRight))
        .united(Rect::spanning(corner(Anchor::kBottomRight), corner(Anchor::kTopLeft)));
}

Mat4 inverse2D(const Mat4& transform)
{
    const Vec2 xAxis(transform[0]);
    const Vec2 yAxis(transform[1]);
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;

    Mat4 inverse;
    if (std::abs(determinant) < 1e-12f) {
        constexpr float kFarAway = -1e9f;
        inverse[3] = {kFarAway, kFarAway, 0, 1};
        return inverse;
    }
    inverse[0] = Vec4(yAxis.y, -xAxis.y, 0, 0) / determinant;
    inverse[1] = Vec4(-yAxis.x, xAxis.x, 0, 0) / determinant;
    // The offset is undone last, through the new axes, while `inverse` still has no offset of its
    // own. A scale of 2 with an offset of 10 gives -5.
    inverse[3] = Vec4(-transformPoint(inverse, Vec2(transform[3])), 0, 1);
    return inverse;
}

} // namespace vellory
