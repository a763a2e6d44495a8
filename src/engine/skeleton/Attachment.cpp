/*
 * Builds the shape of a flat picture, and poses any shape by moving each point with the bones that
 * pull on it.
 */
#include "engine/skeleton/Attachment.h"

namespace vellory {

RefPtr<AttachmentShape> AttachmentShape::of(const Rectangle& rectangle, std::size_t bone)
{
    RefPtr<AttachmentShape> shape = makeRef<AttachmentShape>();
    shape->rectangle = rectangle;
    shape->uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    shape->triangles = {0, 1, 2, 0, 2, 3};
    const Mat4 toBone = rectangle.placement.toMatrix();
    for (std::size_t point = 0; point < shape->uvs.size(); ++point) {
        // v grows downwards and the bone's y upwards, hence the turned sign. For a size of 40 by
        // 20, uv (0, 1) is the corner (-20, -10).
        const Vec2 corner = Vec2(shape->uvs[point].x - 0.5f, 0.5f - shape->uvs[point].y) * rectangle.size.toVec2();
        shape->influences.push_back({point, bone, transformPoint(toBone, corner)});
    }
    return shape;
}

void AttachmentShape::pose(std::span<const Mat4> bones, std::vector<Vec2>& points) const
{
    // Starts from zero because the influences add up. The weights of one point have to sum to 1,
    // or it is scaled towards or away from the origin.
    points.assign(uvs.size(), Vec2(0, 0));
    for (const Influence& influence : influences)
        points[influence.point] += transformPoint(bones[influence.bone], influence.place) * influence.weight;
}

} // namespace vellory
