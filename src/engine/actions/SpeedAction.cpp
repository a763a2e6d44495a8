/*
 * Scales the time step for the inner action, and scales its unused time back.
 */
#include "engine/actions/SpeedAction.h"

#include "engine/actions/Actions.h"

namespace vellory {

void SpeedAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

float SpeedAction::step(float dt)
{
    const float rate = m_rate;
    const float leftOver = m_inner->step(dt * rate);
    // At rate 2, 0.4 seconds left by the inner action are 0.2 of the caller's. Rate 0 must not
    // divide.
    return rate > 0 ? leftOver / rate : 0;
}

SpeedAction* speed(Action* action, float rate)
{
    return makeAutoreleased<SpeedAction>(action, rate);
}

} // namespace vellory
