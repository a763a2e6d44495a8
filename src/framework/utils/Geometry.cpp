/*
 * Computes angles between points, scales rectangles, and finds or keeps the place of nodes in the
 * world. The angle methods build on twoPointRadian, and the box methods on calculateAABBInWorld.
 * World scale and rotation are gathered by recursion up the parents, which ends at a null node
 * with the neutral value.
 */
#include "framework/utils/Geometry.h"

#include "engine/scene/Node.h"

#include <numbers>

namespace vellory {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float Geometry::twoPointRadian(Vec2 p1, Vec2 p2)
{
    const Vec2 d = p1 - p2;
    // Tested first, so two equal points give 0. The test of d.x below then avoids a division by
    // zero.
    if (d.y == 0)
        return 0;
    return d.x == 0 ? kPi / 2 : std::atan(d.y / d.x);
}

float Geometry::twoPointRadianNormal(Vec2 p1, Vec2 p2)
{
    const float slope = twoPointRadian(p1, p2);
    if (p1.x > p2.x)
        return slope < 0 ? slope + 2 * kPi : slope;
    // The arctangent cannot tell opposite directions apart. From (1, 1) to (0, 0) the slope is
    // pi/4, and adding pi gives the true 5/4 pi. Only straight up keeps its pi/2.
    return p1.y <= p2.y || slope < 0 ? slope + kPi : slope;
}

float Geometry::subDegree(float a, float b)
{
    // Directions 350 and 10 differ by 340, which becomes 20. The inputs must be no more than one
    // turn apart.
    const float difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

void Geometry::zoomRect(Rect& rect, float factor)
{
    // The origin moves by half of the growth, so it must be computed before the size changes.
    rect.origin -= rect.size.center() * (factor - 1);
    rect.size = rect.size * factor;
}

Rect Geometry::calculateAABBInWorld(const Node* node)
{
    const Node* parent = node->getParent();
    // The bounding box is in the parent's space, hence the parent's transform and not the node's
    // own.
    return parent ? transformRect(parent->getNodeToWorldTransform(), node->getBoundingBox()) : node->getBoundingBox();
}

Rect Geometry::combineAABBInWorld(const Rect& rect, const Node* node)
{
    return rect.united(calculateAABBInWorld(node));
}

Rect Geometry::combineAABBInWorld(std::initializer_list<const Node*> nodes)
{
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        if (!node)
            break;
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

Vec2 Geometry::getNodeToWorldScale(const Node* node)
{
    return node ? node->getScaleXY() * getNodeToWorldScale(node->getParent()) : Vec2(1, 1);
}

Vec2 Geometry::getNodeToWorldRotationXY(const Node* node)
{
    return node ? node->getRotationSkew() + getNodeToWorldRotationXY(node->getParent()) : Vec2();
}

void Geometry::setNodeAnchorPoint(Node* node, Vec2 anchor)
{
    // Taken before the anchor changes. From anchor 0 to 0.5, a width of 100 at scale 2 shifts the
    // node by 100.
    const Vec2 shift = (anchor - node->getAnchorPoint()) * node->getContentSize().toVec2() * node->getScaleXY();
    node->setAnchorPoint(anchor);
    node->setPosition(node->getPosition() + shift);
}

void Geometry::setNodeAnchorPoint2(Node* node, Vec2 anchor)
{
    // The transform depends on the old anchor, so the new position must be read before the anchor
    // is set.
    if (!node->isIgnoreAnchorPointForPosition())
        node->setPosition(transformPoint(node->getNodeToParentTransform(), anchor * node->getContentSize().toVec2()));
    node->setAnchorPoint(anchor);
}

} // namespace vellory
