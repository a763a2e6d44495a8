/*
 * Builds a transform from position, rotation and scale, and takes one apart again.
 */
#include "engine/skeleton/Placement.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace vellory {

Mat4 Placement::toMatrix() const
{
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    Mat4 matrix;
    matrix[0] = {cosine * scale.x, sine * scale.x, 0, 0};
    matrix[1] = {-sine * scale.y, cosine * scale.y, 0, 0};
    matrix[3] = {position, 0, 1};
    return matrix;
}

Placement Placement::of(const Mat4& transform)
{
    const Vec2 across(transform[0]);
    const Vec2 up(transform[1]);
    // A negative determinant means a mirror image, which is put down to y alone. A scale of (-1,
    // 1) therefore comes back as a turn of 180 degrees with scale (1, -1).
    const bool mirrored = across.x * up.y < across.y * up.x;
    return {Vec2(transform[3]),
            glm::degrees(std::atan2(across.y, across.x)),
            {glm::length(across), mirrored ? -glm::length(up) : glm::length(up)}};
}

} // namespace vellory
