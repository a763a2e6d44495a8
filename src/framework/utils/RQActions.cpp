/*
 * Carries out the framework's sequence steps when the action system calls them. The instant steps
 * do their work in update, on the target or on the audio. The random wait draws its length through
 * Random and leaves the waiting to DelayAction.
 */
#include "framework/utils/RQActions.h"

#include "engine/core/Numbers.h"
#include "framework/touch/RQBase.h"
#include "framework/utils/Audio.h"
#include "framework/utils/Random.h"

namespace vellory {

RQActionSetEnabled* RQActionSetEnabled::create(bool enabled, bool recursive)
{
    return makeAutoreleased<RQActionSetEnabled>(enabled, recursive);
}

void RQActionSetEnabled::update(float)
{
    if (RQBase* target = RQBase::convertToRQBase(getTarget()))
        target->setEnabled(m_enabled, m_recursive);
}

void RQActionSetUserTag::update(float)
{
    if (RQBase* target = RQBase::convertToRQBase(getTarget()))
        target->setUserTag(m_userTag);
}

void RQActionStopEffect::update(float)
{
    Audio::stopEffect(m_audioId);
}

RQActionDelayTimeRandom* RQActionDelayTimeRandom::create(float min, float max)
{
    return makeAutoreleased<RQActionDelayTimeRandom>(min, max);
}

// The base starts with 0 because the bounds are not yet set when it is constructed.
RQActionDelayTimeRandom::RQActionDelayTimeRandom(float min, float max) : DelayAction(0), m_min(min), m_max(max)
{
    setDuration(getNewDuration());
}

float RQActionDelayTimeRandom::getNewDuration() const
{
    constexpr float kStepsPerSecond = 10000;
    // With bounds 1 and 3 this draws 0 to 19999, so the wait runs from 1 to 2.9999 seconds. Equal
    // bounds draw 0 and give exactly the minimum.
    const int steps = Random::randomInt(truncateToInt((m_max - m_min) * kStepsPerSecond));
    return m_min + static_cast<float>(steps) / kStepsPerSecond;
}

void RQActionDelayTimeRandom::startWithTarget(Node* target)
{
    // Drawn before the base starts, so a repeated action waits a new time in each round.
    setDuration(getNewDuration());
    DelayAction::startWithTarget(target);
}

} // namespace vellory
