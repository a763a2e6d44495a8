// Points, sizes, rectangles and transforms. The origin is at the bottom left.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace vellory {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4; // the identity unless said otherwise

namespace Anchor {
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
} // namespace Anchor

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool isZero() const { return width == 0 && height == 0; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    Rect() = default;
    Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}

    /// The smallest rectangle that holds both points.
    static Rect spanning(Vec2 a, Vec2 b);

    float minX() const { return origin.x; }
    float midX() const { return origin.x + size.width / 2; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float midY() const { return origin.y + size.height / 2; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }
    /// The point at a fraction of the extent, such as `Anchor::kTopRight`.
    Vec2 at(Vec2 anchor) const { return origin + anchor * size.toVec2(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    Rect united(const Rect& other) const;
    /// The zero rectangle when the two do not meet.
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

inline Vec2 transformPoint(const Mat4& m, Vec2 p)
{
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

/// The upright box around a transformed rectangle.
Rect transformRect(const Mat4& transform, const Rect& rect);

/// Undoes what a transform does in the plane. A flattened plane has no inverse: it sends every point far away.
Mat4 inverse2D(const Mat4& transform);

} // namespace vellory
