// Where a node stands.
#include "engine/scene/Node.h"

#include <glm/trigonometric.hpp>

namespace vellory {

void Node::setPosition(Vec2 position)
{
    m_position = position;
    // Like the other setters here, this only marks the cached matrix stale, so several changes in
    // a row cost one computation, at the next getNodeToParentTransform.
    invalidateTransform();
}

void Node::setScaleXY(Vec2 scale)
{
    m_scale = scale;
    invalidateTransform();
}

void Node::setRotationSkew(Vec2 degrees)
{
    m_rotation = degrees;
    invalidateTransform();
}

void Node::setAnchorPoint(Vec2 anchor)
{
    m_anchor = anchor;
    invalidateTransform();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    m_ignoreAnchor = ignore;
    invalidateTransform();
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    invalidateTransform();
}

void Node::setExtraTransform(std::optional<Mat4> transform)
{
    if (!transform)
        m_extraTransform.reset();
    else if (m_extraTransform)
        *m_extraTransform = *transform;
    else
        m_extraTransform = std::make_unique<Mat4>(*transform);
    invalidateTransform();
}

Rect Node::getBoundingBox() const
{
    return transformRect(getNodeToParentTransform(), {{}, getContentSize()});
}

const Mat4& Node::getNodeToParentTransform() const
{
    if (!m_transformValid) {
        // The extra transform stands on the right, so it acts on a point first, before the node's
        // scale, rotation and position.
        m_transform = m_extraTransform ? computeTransform() * *m_extraTransform : computeTransform();
        m_transformValid = true;
    }
    return m_transform;
}

Mat4 Node::getNodeToWorldTransform() const
{
    // Worked out anew up the whole chain on every call. Only the matrix to the parent is cached,
    // so a moved ancestor leaves its descendants' caches valid.
    return m_parent ? m_parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Mat4 Node::computeTransform() const
{
    const auto turn = [](float degrees) {
        return degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    const Vec2 upright = turn(m_rotation.x);
    const Vec2 level = m_rotation.y == m_rotation.x ? upright : turn(m_rotation.y);
    // With y pointing up, the minus makes the turn clockwise: at 90 degrees and scale 1, xAxis is
    // (0, -1) and yAxis is (1, 0).
    const Vec2 xAxis = Vec2(level.x, -level.y) * m_scale.x;
    const Vec2 yAxis = Vec2(upright.y, upright.x) * m_scale.y;

    const Vec2 pivot = getAnchorPointInPoints();
    const Vec2 pivotInParent = m_ignoreAnchor ? m_position + pivot : m_position;
    // Steps back from the pivot to the content's corner. For size 100 by 50, anchor (0.5, 0.5) and
    // position (200, 100), the pivot is (50, 25): at scale 1 the origin is (150, 75), or (200,
    // 100) when the anchor is ignored.
    const Vec2 origin = pivotInParent - xAxis * pivot.x - yAxis * pivot.y;
    return {Vec4(xAxis, 0, 0), Vec4(yAxis, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)};
}

} // namespace vellory
