// One finger on a node: the hit test, taps and drags.
#include "framework/touch/GestureRules.h"
#include "framework/touch/RQBase.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Nodes.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Time.h"

#include <glm/common.hpp>

namespace vellory {

namespace {
int s_endedTouches = 0;
}

bool RQBase::containsTouchLocation(const Touch& touch)
{
    if (!m_touchArea)
        return getContentRectInNode().contains(m_node.convertToNodeSpace(touch.location));
    const Vec2 point = m_touchArea->inNodeSpace ? m_node.convertToNodeSpace(touch.location) : touch.location;
    return m_touchArea->rect.contains(point) && !(m_hollow && m_hollow->contains(point));
}

bool RQBase::touchBegan(const Touch& touch)
{
    if (!acceptsTouch(touch))
        return false;
    takeTouch(touch);

    RQTouchEvent event = makeEvent(touch);
    const bool wanted = doEventTouchAble(&m_node, &event);
    if (wanted && m_finger.isFollowed()) {
        showPress(true);
    } else {
        releaseTouch();
        globalMovingTouchId = kNoTouch;
    }
    return wanted;
}

void RQBase::touchMoved(const Touch& touch)
{
    const Vec2 point = toParentSpace(touch.location);
    if (m_finger.isFollowed() && !m_pinch.active) {
        m_finger.trackTravel(touch.location);
        m_finger.isClick &= !m_pinch.refusesClick && isWithinTap(touch.location - m_finger.worldStart);
        if (m_moveAble)
            drag(touch);
        else if (!m_finger.isClick)
            showPress(false);
    }
    m_finger.previous = point;
    m_finger.worldPrevious = touch.location;
}

void RQBase::touchEnded(const Touch& touch)
{
    if (!m_finger.isFollowed())
        return;
    showPress(false);

    RQTouchEvent event = makeEvent(touch);
    if (m_clickAble && m_finger.isClick && !m_pinch.refusesClick && isEnabled())
        click(event);
    if (m_moveAble && !(m_clickAble && m_finger.isClick))
        doEventMoveEnded(&m_node, &event);
    releaseTouch();
    doEventTouchEnded(&m_node, &event);
}

void RQBase::touchCancelled(const Touch& touch)
{
    debugLog("touchCancelled", "touch cancelled");
    RQTouchEvent event = makeEvent(touch);
    doEventTouchCancelled(&m_node, &event);
    touchEnded(touch);
}

void RQBase::endThisTouch(const Touch& touch)
{
    m_finger.endedByCode = true;
    m_node.scheduleOnce(Strings::stringAddInt("EndTouchId", ++s_endedTouches, 1), 0, [this, touch] {
        if (!m_finger.endedByCode)
            return; // a new finger has come down meanwhile
        m_finger.endedByCode = false;
        touchEnded(touch);
        m_finger.endedByCode = true;
    });
}

void RQBase::cancelThisTouch(const Touch&)
{
    showPress(false);
    m_finger.endedByCode = true;
    resetTouch();
}

bool RQBase::acceptsTouch(const Touch& touch)
{
    const bool able = (m_clickAble || m_moveAble) && isEnabled();
    const bool seen = m_invisibleTouchAble || Nodes::isVisibleInParent(&m_node);
    const bool anotherFingerRules = m_oneNodeOnce && globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    const bool busy = m_finger.isDown() || m_pinch.refusesClick;
    return able && seen && !anotherFingerRules && !busy && containsTouchLocation(touch);
}

void RQBase::takeTouch(const Touch& touch)
{
    m_pinch = {};
    m_finger = {.id = touch.id, .isClick = true, .startMs = Time::millisecond(), .nodeStart = m_node.getPosition()};
    m_finger.start = m_finger.previous = toParentSpace(touch.location);
    m_finger.worldStart = m_finger.worldPrevious = m_finger.worldTurn = touch.location;
    globalMovingTouchId = touch.id;
}

void RQBase::releaseTouch()
{
    if (globalMovingTouchId == m_finger.id)
        globalMovingTouchId = kNoTouch;
    m_finger.id = kNoTouch;
    m_pinch.refusesClick = false;
}

void RQBase::resetTouch()
{
    releaseTouch();
    m_pinch = {};
}

RQTouchEvent RQBase::makeEvent(const Touch& touch)
{
    const Vec2 point = toParentSpace(touch.location);
    m_finger.trackTravel(touch.location);
    return {.position = point,
            .delta = point - m_finger.start,
            .worldDelta = touch.location - m_finger.worldStart,
            .maxWorldDelta = m_finger.maxTravel,
            .stepWorldDelta = touch.location - m_finger.worldPrevious,
            .turnWorldDelta = touch.location - m_finger.worldTurn,
            .elapsedMs = Time::millisecond() - m_finger.startMs,
            .touch = touch,
            .owner = this};
}

void RQBase::drag(const Touch& touch)
{
    RQTouchEvent event = makeEvent(touch);
    m_finger.trackHeading(touch.location);
    if (m_dragRules.horizontal || m_dragRules.vertical) {
        event.position = proposePosition(event.position);
        if (!doEventWillMoveTo(&m_node, &event) || !m_moveAble || !m_finger.isFollowed())
            return;
        m_node.setPosition(event.position);
    }
    doEventMoving(&m_node, &event);
}

Vec2 RQBase::proposePosition(Vec2 finger) const
{
    const Vec2 axes(m_dragRules.horizontal, m_dragRules.vertical);
    const Vec2 proposal = m_dragRules.relative ? m_node.getPosition() + axes * (finger - m_finger.previous)
                                               : m_finger.nodeStart + axes * (finger - m_finger.start);
    return keepWithin(proposal, m_dragRules.bounds);
}

void RQBase::click(RQTouchEvent& event)
{
    const std::int64_t now = Time::millisecond();
    if (m_on.doubleClick && now - m_lastClickMs <= m_doubleClickMs)
        doEventDblClick(&m_node, &event);
    else
        doEventClick(&m_node, &event);
    m_lastClickMs = now;
}

void RQBase::showPress(bool pressed)
{
    const bool swaps = m_selectedSwap.isSet();
    if ((m_clickAble && (m_effect.onClick || swaps)) || (m_moveAble && (m_effect.onMove || swaps)))
        setEffect(pressed || m_selected);
}

void RQBase::Finger::trackTravel(Vec2 world)
{
    maxTravel = glm::max(maxTravel, glm::abs(world - worldStart));
}

void RQBase::Finger::trackHeading(Vec2 world)
{
    const Vec2 step = world - worldPrevious;
    const bool right = headingAfterStep(headingRight, step.x);
    const bool up = headingAfterStep(headingUp, step.y);
    if (hasMoved && (right != headingRight || up != headingUp))
        worldTurn = worldPrevious;
    headingRight = right;
    headingUp = up;
    hasMoved = true;
}

} // namespace vellory
