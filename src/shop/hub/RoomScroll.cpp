/*
 * Moves the room sideways between rightEnd() and leftEnd(). A touch stops a glide or a coast, a
 * drag goes through moveScrollBg, and lifting the finger starts a timer that feeds a shrinking
 * speed into the same method. fitRoom has to come first, since both ends are worked out from the
 * position and scale that it sets. The remembered distance is static, so a later RoomScroll can
 * open where this one was left.
 */
#include "shop/hub/RoomScroll.h"

#include "engine/actions/Actions.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "shop/hub/ShopStage.h"

#include <algorithm>

namespace vellory {

namespace {

constexpr float kSlowestFling = 20;
constexpr float kFastestFling = 60;
constexpr float kSpeedKeptEachFrame = 0.8f;
constexpr float kRestSpeed = 0.1f;
constexpr float kPhotoWallFromRightEnd = 230;
constexpr const char* kCoastTimer = "coast";

} // namespace

float flingSpeed(float distance, std::int64_t restMs)
{
    // Counting at least one frame avoids a division by zero. A drag of 180 lifted 10 ms after the
    // last move gives 180 / (1 * 3) = 60; after a rest of 100 ms it gives 180 / (6 * 3) = 10,
    // which is too slow and becomes 0.
    const float frames = std::max(static_cast<float>(restMs) * 60 / 1000, 1.0f);
    const float speed = distance / (frames * 3);
    return std::abs(speed) < kSlowestFling ? 0 : std::clamp(speed, -kFastestFling, kFastestFling);
}

void RoomScroll::fitRoom()
{
    RQLayerJson& room = *m_scene.getDocument();
    room.setScale(TO_SCALE_HEIGHT);
    room.setAnchorPoint(Anchor::kBottomLeft);
    room.setPosition(m_scene.getVisibleRect().origin);
    // leftEnd() reads this saved position, so it must be saved after the room has been placed.
    room.saveCurrentProperties();
}

void RoomScroll::initScrollBg(std::function<void()> onTouch, std::function<void(const Touch&)> onTap)
{
    m_scene.noClickMoveEffect();
    m_scene.setCustomizeTouchRect(shop::windowRect());
    m_scene.setOnTouchAble([this, onTouch](Node*, RQTouchEvent*) {
        onTouch();
        stop();
        m_dragged = 0;
        m_lastMoveMs = RQUtils::millisecond();
        return true;
    });
    m_scene.setOnWillMoveTo([this](Node*, RQTouchEvent* event) {
        moveScrollBg(event->stepWorldDelta.x);
        m_dragged = event->worldDelta.x;
        m_lastMoveMs = RQUtils::millisecond();
        return false;
    });
    m_scene.setOnTouchEnded([this, onTap](Node*, RQTouchEvent* event) {
        m_flingSpeed = flingSpeed(m_dragged, RQUtils::millisecond() - m_lastMoveMs);
        m_scene.schedule(kCoastTimer, [this](float) { decelerationScrollToRest(); });
        if (event->isClick())
            onTap(event->touch);
    });
}

void RoomScroll::placeForOpening(bool onPhotoWall, bool atRightEnd)
{
    Node& room = *m_scene.getDocument();
    // This returns before s_hasOpened is set, so the opening glide stays due for the next visit
    // that starts elsewhere.
    if (onPhotoWall)
        return room.setPositionX(rightEnd() + kPhotoWallFromRightEnd * room.getScale());

    room.setPositionX(atRightEnd || !s_hasOpened ? rightEnd() : leftEnd() - s_rememberedDistance);
    if (!std::exchange(s_hasOpened, true))
        scrollBg();
}

void RoomScroll::moveScrollBg(float dx, float seconds)
{
    Node& room = *m_scene.getDocument();
    const float x = std::clamp(room.getPosition().x + dx, rightEnd(), leftEnd());
    s_rememberedDistance = leftEnd() - x;
    room.stopAllActions();
    if (seconds > 0.01f)
        room.runAction(easeInOut(moveTo(seconds, {x, room.getPosition().y}), 1));
    else
        room.setPositionX(x);
}

void RoomScroll::scrollBg(float seconds, float distance, std::function<void()> done)
{
    // Where a slide heads is not where the player left the room, all the more when a tap cuts it short: only the
    // scroll steps are remembered.
    stop();
    RQLayerJson& room = *m_scene.getDocument();
    room.runAction(
        sequence(moveTo(seconds, room.getSavedPosition() - Vec2(distance, 0)), done ? call(std::move(done)) : nullptr));
}

void RoomScroll::decelerationScrollToRest()
{
    // From 60 the steps are 48, 38.4 and so on, about 240 units in all. A speed of 0 ends the
    // timer on its first tick.
    m_flingSpeed *= kSpeedKeptEachFrame;
    if (std::abs(m_flingSpeed) < kRestSpeed)
        m_scene.unschedule(kCoastTimer);
    else
        moveScrollBg(m_flingSpeed);
}

void RoomScroll::stop()
{
    m_scene.getDocument()->stopAllActions();
    m_scene.unschedule(kCoastTimer);
}

float RoomScroll::leftEnd() const
{
    return m_scene.getDocument()->getSavedPosition().x;
}

float RoomScroll::rightEnd() const
{
    const RQLayerJson& room = *m_scene.getDocument();
    // The box is measured inside the room, hence the scale. A room narrower than the screen gets
    // two equal ends, which keeps the bounds of std::clamp in order.
    const float width = room.getSubNode("bg")->getBoundingBox().size.width * room.getScale();
    return leftEnd() - std::max(width - m_scene.getVisibleRect().size.width, 0.0f);
}

} // namespace vellory
