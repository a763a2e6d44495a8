// The actions that change one property of a node over time.
#include "engine/actions/Actions.h"
#include "engine/actions/Interpolation.h"
#include "engine/scene/ProgressTimer.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace vellory {
namespace {

constexpr float kFullTurn = 360;

// The shared body of the actions below: Read yields the state to start from, and Apply shows the
// state for a progress. Progress may overshoot when an ease drives it, so Apply has to cope with
// values outside 0 to 1.
template <class Read, class Apply>
class Tween : public TimedAction {
public:
    Tween(float seconds, Read read, Apply apply) : TimedAction(seconds), m_read(read), m_apply(std::move(apply)) {}

    void startWithTarget(Node* target) override
    {
        TimedAction::startWithTarget(target);
        // Read at each start, not at construction, so an action that runs again sets out from
        // where the node is by then. std::invoke lets Read be a member function such as
        // &Node::getPosition as well as a lambda.
        m_start = std::invoke(m_read, *target);
    }

    // m_start is passed as an lvalue, so an Apply that takes it by reference can keep running
    // state in it, as moveAlong does.
    void update(float progress) override { m_apply(*getTarget(), m_start, progress); }

private:
    Read m_read;
    Apply m_apply;
    std::invoke_result_t<Read, Node&> m_start{};
};

/// `read(node)` notes the starting state, and `apply(node, start, progress)` shows a later one.
template <class Read, class Apply>
TimedAction* tween(float seconds, Read read, Apply apply)
{
    return makeAutoreleased<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

/// Moves the node to `offsetAt(progress)` from an origin that follows whatever else has moved the node.
template <class Path>
TimedAction* moveAlong(float seconds, Path offsetAt)
{
    struct Track {
        Vec2 origin;
        Vec2 lastPosition;
    };
    const auto read = [](Node& node) { return Track{node.getPosition(), node.getPosition()}; };
    return tween(seconds, read, [offsetAt = std::move(offsetAt)](Node& node, Track& track, float t) {
        // Adds what others have moved the node since the last update. If this action left it at
        // 130 from an origin of 100 and it now stands at 135, the origin becomes 105.
        track.origin += node.getPosition() - track.lastPosition;
        node.setPosition(track.origin + offsetAt(t));
        // Read back from the node, so that only a later change counts as someone else's move.
        track.lastPosition = node.getPosition();
    });
}

float percentageOf(Node& node)
{
    // A node that is not a ProgressTimer reads as 0 here and is left alone by setPercentage.
    const auto* bar = dynamic_cast<ProgressTimer*>(&node);
    return bar ? bar->getPercentage() : 0;
}

void setPercentage(Node& node, float percent)
{
    if (auto* bar = dynamic_cast<ProgressTimer*>(&node))
        bar->setPercentage(percent);
}

} // namespace

TimedAction* moveTo(float seconds, Vec2 position)
{
    // Sets an absolute position on every update, so unlike moveBy it overrides other moves of the
    // node made meanwhile.
    return tween(seconds, &Node::getPosition,
                 [position](Node& node, Vec2 start, float t) { node.setPosition(between(start, position, t)); });
}

TimedAction* moveBy(float seconds, Vec2 offset)
{
    return moveAlong(seconds, [offset](float t) { return offset * t; });
}

TimedAction* bezierTo(float seconds, const BezierConfig& curve)
{
    // The control points and the end are positions in the same space as the node's own, not
    // offsets from the start.
    return tween(seconds, &Node::getPosition, [curve](Node& node, Vec2 start, float t) {
        node.setPosition(bezierPoint(start, curve.controlPoint1, curve.controlPoint2, curve.endPosition, t));
    });
}

TimedAction* cardinalSplineBy(float seconds, std::vector<Vec2> points, float tension)
{
    // The points are offsets from the origin. At progress 0 the offset is the first point, so a
    // list that does not begin at zero makes the node jump.
    return moveAlong(
        seconds, [points = std::move(points), tension](float t) { return cardinalSplinePoint(points, tension, t); });
}

TimedAction* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

TimedAction* scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, &Node::getScaleXY, [scale = Vec2(scaleX, scaleY)](Node& node, Vec2 start, float t) {
        node.setScaleXY(between(start, scale, t));
    });
}

TimedAction* scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

TimedAction* scaleBy(float seconds, float factorX, float factorY)
{
    // The factor applies to the scale found at the start: a node at 2 with factor 3 ends at 6.
    return tween(seconds, &Node::getScaleXY, [factor = Vec2(factorX, factorY)](Node& node, Vec2 start, float t) {
        node.setScaleXY(between(start, start * factor, t));
    });
}

TimedAction* rotateTo(float seconds, float degrees)
{
    const auto read = [degrees](Node& node) {
        // Moves the start by whole turns to within half a turn of the goal, so the node takes the
        // short way. From 350 to 10 the remainder of -340 is 20, so it starts at -10 and turns 20
        // degrees forward, ending at exactly 10.
        const auto nearest = [degrees](float start) { return degrees - std::remainder(degrees - start, kFullTurn); };
        return Vec2(nearest(node.getRotationSkew().x), nearest(node.getRotationSkew().y));
    };
    return tween(seconds, read, [degrees](Node& node, Vec2 start, float t) {
        node.setRotationSkew(between(start, Vec2(degrees), t));
    });
}

TimedAction* rotateBy(float seconds, float degrees)
{
    // The angle is not reduced to the nearest turn, so 720 spins the node twice.
    return tween(seconds, &Node::getRotationSkew,
                 [degrees](Node& node, Vec2 start, float t) { node.setRotationSkew(start + degrees * t); });
}

TimedAction* orbitCamera(float seconds, float fromDegrees, float byDegrees)
{
    // Fakes a turn about the vertical axis by narrowing the node to the cosine of the angle: 60
    // degrees shows half the width, and past 90 the negative width mirrors it. The pivot is taken
    // once, at the start.
    return tween(seconds, &Node::getAnchorPointInPoints, [fromDegrees, byDegrees](Node& node, Vec2 pivot, float t) {
        const float width = std::cos(glm::radians(fromDegrees + byDegrees * t));
        Mat4 foreshortening(1);
        foreshortening[0][0] = width;
        // Keeps the pivot in place while the width shrinks. With the pivot at 50 and width 0.5 the
        // shift is 25, so x = 50 maps to 25 + 25 = 50.
        foreshortening[3][0] = pivot.x * (1 - width);
        node.setExtraTransform(foreshortening);
    });
}

TimedAction* fadeTo(float seconds, int opacity)
{
    // Clamped before the cast, since 300 would otherwise wrap to 44.
    const auto end = static_cast<std::uint8_t>(std::clamp<int>(opacity, 0, kOpaque));
    return tween(seconds, &Node::getOpacity,
                 [end](Node& node, std::uint8_t start, float t) { node.setOpacity(between(start, end, t)); });
}

TimedAction* fadeIn(float seconds)
{
    return fadeTo(seconds, kOpaque);
}

TimedAction* fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

TimedAction* tintTo(float seconds, Color3 color)
{
    return tween(seconds, &Node::getColor,
                 [color](Node& node, Color3 start, float t) { node.setColor(between(start, color, t)); });
}

TimedAction* blink(float seconds, int blinks)
{
    return tween(seconds, &Node::isVisible, [blinks](Node& node, bool wasVisible, float t) {
        // Each blink hides the node for its first half and shows it for the second: with 2 blinks,
        // t = 0.2 gives 0.4, hidden, and t = 0.3 gives 0.6, shown. The end restores the visibility
        // found at the start.
        node.setVisible(t < 1 ? std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f : wasVisible);
    });
}

TimedAction* progressTo(float seconds, float percent)
{
    return tween(seconds, percentageOf,
                 [percent](Node& node, float start, float t) { setPercentage(node, between(start, percent, t)); });
}

TimedAction* progressFromTo(float seconds, float fromPercent, float toPercent)
{
    // The start ignores the node, so each run begins at the same percentage.
    return tween(
        seconds, [fromPercent](Node&) { return fromPercent; },
        [toPercent](Node& node, float start, float t) { setPercentage(node, between(start, toPercent, t)); });
}

} // namespace vellory
