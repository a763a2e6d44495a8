// A second finger, anywhere on the screen, zooms and turns the node that the first one holds.
#include "engine/app/Director.h"
#include "framework/touch/GestureRules.h"
#include "framework/touch/RQBase.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vellory {

void RQBase::touchesBegan(std::span<const Touch> touches)
{
    // The pinch is measured from the first finger, so nothing starts unless that one is down and
    // at least one of zoom and turn is switched on.
    if (!m_finger.isDown() || !(m_pinchRules.zoom || m_pinchRules.rotate) || m_pinch.secondId != kNoTouch)
        return;
    const auto second = std::ranges::find_if(touches, [this](const Touch& touch) { return touch.id != m_finger.id; });
    if (second == touches.end())
        return;

    // The assignment replaces the whole pinch state, so no measure from an earlier pinch is
    // carried over.
    m_pinch = {.secondId = second->id, .active = true, .refusesClick = true};
    m_finger.isClick = false;
    if (m_pinchRules.atCenter && !m_node.isIgnoreAnchorPointForPosition())
        pivotBetweenFingers(second->location);
}

void RQBase::touchesMoved(std::span<const Touch> touches)
{
    const auto second = std::ranges::find(touches, m_pinch.secondId, &Touch::id);
    if (!m_finger.isFollowed() || !m_pinch.active || second == touches.end())
        return;

    const Vec2 span = second->location - m_finger.worldPrevious;
    const double distance = std::hypot(double{span.x}, double{span.y});
    // A stored distance of 0 means that nothing has been measured yet, so the first move only
    // records its values. If the fingers are then 200 apart and later 230, zoomBy gets 30.
    if (m_pinch.distance != 0 && m_pinchRules.zoom)
        zoomBy(distance - m_pinch.distance);
    if (m_pinch.distance != 0 && m_pinchRules.rotate)
        twistTo(Geometry::twoPointDegreeNormal(second->location, m_finger.worldPrevious));
    m_pinch.distance = distance;
}

// The second finger's id is kept, so that there is one pinch at most for each first finger.
void RQBase::touchesEnded(std::span<const Touch>)
{
    m_pinch.active = false;
    m_pinch.distance = m_pinch.angle = 0;
}

void RQBase::touchesCancelled(std::span<const Touch> touches)
{
    debugLog("touchesCancelled", "touches cancelled");
    touchesEnded(touches);
}

void RQBase::pivotBetweenFingers(Vec2 secondFinger)
{
    const Size size = m_node.getContentSize();
    // The anchor is found by dividing by this size, so an empty node keeps its old one.
    if (size.width == 0 || size.height == 0)
        return;
    const Vec2 middle = (m_finger.worldPrevious + secondFinger) / 2.0f;
    // The anchor is a fraction of the size: a middle at (50, 20) in a node of 200 by 100 gives
    // (0.25, 0.2). Moving the anchor alone would make the node jump, so its position is then set
    // to the same middle.
    m_node.setAnchorPoint(m_node.convertToNodeSpace(middle) / size.toVec2());
    m_node.setPosition(toParentSpace(middle));
}

void RQBase::zoomBy(double spread)
{
    const float windowWidth = Director::getInstance().getWinSize().width;
    // Each axis is scaled from its own value, so a node with unequal scales is not forced to a
    // single one.
    const auto zoomed = [&](float scale) {
        return pinchedScale(scale, spread, windowWidth, m_pinchRules.minScale, m_pinchRules.maxScale);
    };
    m_node.setScale(zoomed(m_node.getScaleX()), zoomed(m_node.getScaleY()));
}

void RQBase::twistTo(double angle)
{
    // The first angle is only stored, for there is nothing to compare it with. After 30, an angle
    // of 42 turns the node by 12.
    if (m_pinch.angle != 0)
        m_node.setRotation(twistedRotation(m_node.getRotation(), angle - m_pinch.angle));
    m_pinch.angle = angle;
}

} // namespace vellory
