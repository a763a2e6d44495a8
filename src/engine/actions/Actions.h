// Every action, as functions that read like a storyboard:
//
//     sign->runAction(sequence(easeBackOut(moveTo(0.5f, hook)), delay(1), call([this] { open(); }), removeSelf()));
//
// The results are autoreleased. An action runs on one node at a time: for two nodes, build it twice.
// Where a member or a parameter hides one of these names, qualify it: `vellory::show()`.
#pragma once

#include "engine/actions/Easing.h"
#include "engine/actions/SpeedAction.h"
#include "engine/actions/TimedAction.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

namespace vellory {

// Putting actions together

/// One after the other; null steps are left out. Time left over from one step flows into the next.
/// When a step stops the sequence or removes its node, the instant steps that follow it directly still run.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, until the longest has ended; null parts are left out.
Action* spawn(const std::vector<Action*>& parts);

template <std::convertible_to<Action*>... Steps>
Action* sequence(const Steps&... steps)
{
    return sequence(std::vector<Action*>{steps...});
}

template <std::convertible_to<Action*>... Parts>
Action* spawn(const Parts&... parts)
{
    return spawn(std::vector<Action*>{parts...});
}

Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
SpeedAction* speed(Action* action, float rate);
TimedAction* delay(float seconds);

// Instant steps

InstantAction* call(std::function<void()> function);
/// The function receives the node that runs the action.
InstantAction* call(std::function<void(Node*)> function);
InstantAction* show();
InstantAction* hide();
InstantAction* place(Vec2 position);
InstantAction* removeSelf(bool withCleanup = true);

// Moving. The relative moves add to whatever else moves the node meanwhile.

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

TimedAction* moveTo(float seconds, Vec2 position);
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* bezierTo(float seconds, const BezierConfig& curve);
/// Passes through the points, each an offset from where the node starts, giving every stretch the same time.
TimedAction* cardinalSplineBy(float seconds, std::vector<Vec2> points, float tension = 0);

// Scaling and turning

TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float scaleX, float scaleY);
/// Multiplies the scale.
TimedAction* scaleBy(float seconds, float factor);
TimedAction* scaleBy(float seconds, float factorX, float factorY);
/// Takes the shorter way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
/// Shows the node as a camera sees it that circles its upright axis: face on at 0 degrees, edge on at 90 and -90.
/// The projection is flat, so the camera's distance does not matter.
TimedAction* orbitCamera(float seconds, float fromDegrees, float byDegrees);

// Looks. Each starts from the node's own value.

TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* tintTo(float seconds, Color3 color);
/// Each blink is hidden, then shown. The node ends as visible as it began.
TimedAction* blink(float seconds, int blinks);
/// For a `ProgressTimer`.
TimedAction* progressTo(float seconds, float percent);
TimedAction* progressFromTo(float seconds, float fromPercent, float toPercent);

// Easing. To ease a spawn, ease each of its parts.

TimedAction* ease(Easing easing, TimedAction* action);
/// Power curves: a rate of 1 is linear, and a higher one bends more.
TimedAction* easeIn(TimedAction* action, float rate);
TimedAction* easeOut(TimedAction* action, float rate);
TimedAction* easeInOut(TimedAction* action, float rate);

inline TimedAction* easeSineIn(TimedAction* action)
{
    return ease(Easing::SineIn, action);
}
inline TimedAction* easeSineOut(TimedAction* action)
{
    return ease(Easing::SineOut, action);
}
inline TimedAction* easeSineInOut(TimedAction* action)
{
    return ease(Easing::SineInOut, action);
}
inline TimedAction* easeBackIn(TimedAction* action)
{
    return ease(Easing::BackIn, action);
}
inline TimedAction* easeBackOut(TimedAction* action)
{
    return ease(Easing::BackOut, action);
}
inline TimedAction* easeBackInOut(TimedAction* action)
{
    return ease(Easing::BackInOut, action);
}

} // namespace vellory
