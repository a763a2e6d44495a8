/*
 * Wraps a timed action so that it takes the same time but sees its progress bent by a curve.
 */
#include "engine/actions/Actions.h"

#include <cmath>

namespace vellory {
namespace {

class Ease : public TimedAction {
public:
    Ease(TimedAction* inner, std::function<float(float)> curve)
        : TimedAction(inner->getDuration()), m_inner(inner), m_curve(std::move(curve))
    {
    }

    void startWithTarget(Node* target) override
    {
        TimedAction::startWithTarget(target);
        m_inner->startWithTarget(target);
    }

    // The inner action is updated directly instead of being stepped, since the wrapper keeps the
    // time for both.
    void update(float progress) override { m_inner->update(m_curve(progress)); }

private:
    RefPtr<TimedAction> m_inner;
    std::function<float(float)> m_curve;
};

} // namespace

TimedAction* ease(Easing easing, TimedAction* action)
{
    return makeAutoreleased<Ease>(action, [easing](float t) { return eased(easing, t); });
}

TimedAction* easeIn(TimedAction* action, float rate)
{
    return makeAutoreleased<Ease>(action, [rate](float t) { return std::pow(t, rate); });
}

TimedAction* easeOut(TimedAction* action, float rate)
{
    // The inverse power bends the other way: with a rate of 2, a progress of 0.25 gives 0.5.
    return easeIn(action, 1 / rate);
}

TimedAction* easeInOut(TimedAction* action, float rate)
{
    // A rate of 2 turns 0.25 into 0.125 and 0.75 into 0.875; the halves meet at 0.5.
    return makeAutoreleased<Ease>(
        action, [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

} // namespace vellory
