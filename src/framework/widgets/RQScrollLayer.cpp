// A list's window and range, and how it scrolls under a finger and comes to rest.
#include "framework/widgets/RQScrollLayer.h"

#include "engine/actions/Actions.h"
#include "framework/touch/Notify.h"
#include "framework/widgets/ScrollRules.h"

#include <algorithm>

namespace vellory {

namespace {
constexpr const char* kResumeKey = "RQScrollLayer::resume";
constexpr float kResumeSeconds = 0.1f;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kOvershoot = 50;
constexpr float kOvershootSeconds = 0.1f;
constexpr float kFreeAcross = 10000;
} // namespace

// The axis comes in as an argument because isHScrollbox is pure virtual in this class and cannot
// be called while the base is being constructed.
RQScrollLayer::RQScrollLayer(bool horizontal)
{
    storeMoveAble(true);
    setRelativeMove(false);
    setMoveEffect(false);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
}

void RQScrollLayer::onEnter()
{
    RQLayer::onEnter();
    loadFirstPageOnce();
}

Vec2 RQScrollLayer::withAlong(Vec2 point, float value) const
{
    return isHScrollbox() ? Vec2(value, point.y) : Vec2(point.x, value);
}

// The gap after the last counted slot is included: slots of 100 and 80 with a gap of 10 give 200
// for a count of 2. A count past the end is cut to the number of items, and a count of zero or
// less gives 0.
float RQScrollLayer::lengthOfSlots(int count, float gap) const
{
    float length = 0;
    for (int i = 0; i < std::min(count, getItemCount()); ++i)
        length += slotLength(i) + gap;
    return length;
}

void RQScrollLayer::setWindow(const Rect& scrollRect, const Rect& touchRect, bool clip)
{
    m_scrollRect = scrollRect;
    m_touchRect = touchRect;
    setCustomizeTouchRect(touchRect, true);
    if (clip)
        setClipArea(scrollRect, true);
}

void RQScrollLayer::setScrollRect(const Rect& rect)
{
    setWindow(rect, rect, isClipAreaEnabled());
    updateScrollPosition();
}

// The first page position has to be stored first, because setScrollRect ends in
// updateScrollPosition, which derives the range from it.
void RQScrollLayer::resetScrollRectWithBoundingBox()
{
    m_firstPagePosition = getPosition();
    setScrollRect(getBoundingBox());
}

void RQScrollLayer::setScrollFirstLastSpace(float first, float last)
{
    m_firstSpace = first;
    m_lastSpace = last;
}

void RQScrollLayer::refreshScrollContent()
{
    // Slots are in the list's own units but positions are in the parent's, hence the scale: 1000
    // units of slots at scale 0.5 make a length of 500. While scrolling is paused, only the length
    // changes and the layer stays where it is.
    m_contentLength = lengthOfSlots(getItemCount(), m_spacing) * along(getScaleXY());
    if (!m_scrollPaused)
        updateScrollPosition();
}

// With a first page position of 0 and a first space of 20, a row starts at 20 and a column at -20,
// which in both cases leaves 20 free before the first item.
float RQScrollLayer::startPosition() const
{
    return along(m_firstPagePosition) + itemDirection() * m_firstSpace;
}

// For a first page position of 0, a window of 300, content of 1000 and a last space of 20, a row
// ends at -720 and a column at 720. Content shorter than the window counts as nothing out of
// sight, so only the last space remains.
float RQScrollLayer::endPosition() const
{
    const float outOfSight = std::max(m_contentLength - along(m_scrollRect.size), 0.0f);
    return along(m_firstPagePosition) - itemDirection() * (outOfSight + m_lastSpace);
}

// Unlike std::clamp, this stays defined when negative spaces push the minimum above the maximum.
float RQScrollLayer::keepInRange(float position) const
{
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

float RQScrollLayer::getItemScrollPosition(int index) const
{
    // With slots of 100, a gap of 10 and scale 1, index 1 gives a length of 220, so a row returns
    // -220 unless its minimum is nearer.
    const float length = lengthOfSlots(std::min(index, getItemCount()) + 1, m_spacing) * along(getScaleXY());
    return isHScrollbox() ? std::max(-length, getMinPosition()) : std::min(length, getMaxPosition());
}

// The movable rectangle is worked out once, from the range as it is now, so a change of content,
// window or spaces needs another call. Across the axis it is wide enough not to matter.
void RQScrollLayer::setLimitScroll(bool limited, float startMargin, float endMargin)
{
    m_limited = limited;
    const Vec2 low = withAlong(Vec2(-kFreeAcross), getMinPosition() - endMargin);
    const Vec2 high = withAlong(Vec2(kFreeAcross), getMaxPosition() + startMargin);
    setMoveAbleRect(limited ? Rect::spanning(low, high) : Rect());
}

// A resume that is still waiting is cancelled first, or it would undo this pause a moment later.
void RQScrollLayer::pauseScroll()
{
    unschedule(kResumeKey);
    setScrollPaused(true);
}

void RQScrollLayer::resumeScroll()
{
    scheduleOnce(kResumeKey, kResumeSeconds, [this] { setScrollPaused(false); });
}

void RQScrollLayer::setScrollPaused(bool paused)
{
    m_scrollPaused = paused;
    setHorizontalMove(!paused && isHScrollbox());
    setVerticalMove(!paused && !isHScrollbox());
    setEnabled(!paused);
}

// The layer moves and its window does not, so the window is tested in the parent's space.
bool RQScrollLayer::containsTouchLocation(const Touch& touch)
{
    const std::optional<TouchArea>& area = getTouchArea();
    if (!area)
        return RQLayer::containsTouchLocation(touch);
    return area->rect.contains(area->inNodeSpace ? toParentSpace(touch.location) : touch.location);
}

// A touch halts a running glide, so the list stops under the finger. The point stored here is what
// doEventWillMoveTo measures its first step from; otherwise that step would start at the previous
// gesture.
bool RQScrollLayer::doEventTouchAble(Node* node, RQTouchEvent* event)
{
    stopActionByTag(kScrollActionTag);
    m_lastTouchPoint = toParentSpace(event->touch.location);
    return RQLayer::doEventTouchAble(node, event);
}

bool RQScrollLayer::doEventWillMoveTo(Node* node, RQTouchEvent* event)
{
    if (!m_limited) {
        const Vec2 finger = toParentSpace(event->touch.location);
        // The last point is renewed on each move, even within the range, so that the step is right
        // once the list passes an end.
        const float step = along(finger - std::exchange(m_lastTouchPoint, finger));
        // Overshoot is signed and judged from where the layer stands now: at -730 with a minimum
        // of -700 it is -30. Within the range it is 0 and the proposed position is left alone.
        const float position = along(getPosition());
        if (const float overshoot = position - keepInRange(position); overshoot != 0)
            event->position = withAlong(event->position, position + stretchedStep(step, overshoot));
    }
    return RQLayer::doEventWillMoveTo(node, event);
}

void RQScrollLayer::doEventMoveEnded(Node* node, RQTouchEvent* event)
{
    RQLayer::doEventMoveEnded(node, event);
    // Tested after the base class has run, so a pause made during that call also keeps the list
    // from gliding.
    if (isEnabled() && !m_scrollPaused)
        updateScrollPosition(along(event->worldDelta), event->elapsedMs);
}

void RQScrollLayer::doEventScrollStoped(Node*)
{
    notify(m_onScrollStopped, this);
}

void RQScrollLayer::updateScrollPosition(float drag, std::int64_t milliseconds)
{
    if (!m_animates)
        return;
    if (m_pageMode)
        return turnPageAfter(drag);

    const bool flung = isFling(drag, milliseconds);
    const float target = along(getPosition()) + (flung ? flingDistance(drag, milliseconds) : 0);
    // If the list stands at -650 with a minimum of -700 and the fling adds -200, the target is
    // -850 and the rest -700. The list then runs on to -750 and slides back to -700.
    const float rest = keepInRange(target);
    if (flung && rest != target && !m_limited)
        glideTo(rest, kGlideSeconds, rest + std::copysign(kOvershoot, target - rest));
    else if (flung || rest != target)
        glideTo(rest, flung ? kGlideSeconds : kSpringBackSeconds);
    else
        doEventScrollStoped(this);

    // Loads around the place where the list will rest, not where it is now, so the pictures can
    // load during the glide.
    if (m_lazy)
        lazyLoadPage(getPageFromPosition(rest));
}

// The old scroll action is stopped first, so that two never move the layer at once. The stop is
// reported by the last step of the sequence, so a glide cut short by a touch or a jump does not
// report one.
void RQScrollLayer::glideTo(float position, float seconds, std::optional<float> overshoot)
{
    const auto slide = [this](float time, float to) { return moveTo(time, withAlong(getPosition(), to)); };
    stopActionByTag(kScrollActionTag);
    runAction(sequence(overshoot ? easeSineIn(slide(kOvershootSeconds, *overshoot)) : nullptr,
                       easeSineOut(slide(seconds, position)), call([this] { doEventScrollStoped(this); })),
              kScrollActionTag);
}

void RQScrollLayer::jumpTo(float position)
{
    // A glide left running would move the layer away from the new position again.
    stopActionByTag(kScrollActionTag);
    setPosition(withAlong(getPosition(), position));
}

void RQScrollLayer::showLast(bool animate, bool flag)
{
    if (m_pageMode)
        return showPage(lastPage(), animate, flag);
    jumpTo(endPosition());
    // The jump itself reports nothing. Settling the list afterwards is what reports the stop and,
    // in a lazy list, loads the pictures near the end.
    updateScrollPosition();
}

// The background is an ordinary child behind the items and scrolls with them. Set it after the
// list is filled: initWithItems removes all children, and initWithSubNodes would take it for an
// item.
void RQScrollLayer::setBackground(RQBase* background, float x, float y)
{
    constexpr int kBackgroundZOrder = -1000;
    removeChild(m_background);
    m_background = background ? background->nodeInstance() : nullptr;
    if (m_background)
        m_background->setPosition({x, y});
    addChild(m_background, kBackgroundZOrder);
}

void RQScrollLayer::lockLayerJsonBackground()
{
    // Checked once, so the protected node has to exist before this call for the updates to start.
    if (hasProtectedNode())
        scheduleUpdate();
}

void RQScrollLayer::update(float)
{
    if (!hasProtectedNode())
        return;
    // The window stands still in the parent's space while the layer moves, so its centre is
    // converted anew on each update. With an unscaled layer whose origin is at x -200, a window
    // centre at 150 becomes 350 inside the layer.
    const Vec2 windowCenter = transformPoint(inverse2D(getNodeToParentTransform()), m_scrollRect.center());
    for (Node* child : getInnerNode()->getChildren())
        if (child->getTag() == kPinnedBackgroundTag)
            child->setPosition(windowCenter);
}

} // namespace vellory
