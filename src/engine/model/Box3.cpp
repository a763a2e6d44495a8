/*
 * Grows boxes to take in points or other boxes, and tests rays against boxes that a matrix has
 * placed. Growing needs no special first step, as an empty box holds infinities that the first
 * point replaces on both sides.
 */
#include "engine/model/Box3.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace vellory {

void Box3::include(Vec3 point)
{
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Box3::include(const Box3& other)
{
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

std::array<Vec3, 8> Box3::getCorners() const
{
    return {{{min.x, max.y, max.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {max.x, max.y, max.z},
             {max.x, max.y, min.z},
             {max.x, min.y, min.z},
             {min.x, min.y, min.z},
             {min.x, max.y, min.z}}};
}

// In the box's own space, the ray has to be between each pair of faces at one and the same time.
bool Box3::isHitBy(const Ray& ray, const Mat4& transform) const
{
    if (isEmpty() || glm::determinant(transform) == 0)
        return false;
    const Mat4 toBox = glm::inverse(transform);
    const Vec3 origin = transformPoint3(toBox, ray.origin);
    // A w of 0 keeps the transform's translation out of the direction.
    const Vec3 direction(toBox * Vec4(ray.direction, 0));

    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them, so only its origin counts, and nothing
        // is divided by 0.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis])
                return false;
            continue;
        }
        const float atMin = (min[axis] - origin[axis]) / direction[axis];
        const float atMax = (max[axis] - origin[axis]) / direction[axis];
        // From -1 with direction 2, faces at 0 and 1 give 0.5 and 1.
        enters = std::max(enters, std::min(atMin, atMax));
        leaves = std::min(leaves, std::max(atMin, atMax));
    }
    return enters <= leaves;
}

} // namespace vellory
