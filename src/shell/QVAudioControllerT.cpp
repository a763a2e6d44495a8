/*
 * Takes one key's sound through its states: a delayed play counts down and starts, a timed one
 * counts down and is stopped, and one without a limit is `Done` as soon as it starts.
 */
#include "shell/QVAudioControllerT.h"

namespace vellory {

void ConParam::start()
{
    effectId = Audio::playEffect(effectKey, loop, volume);
    state = duration > 0 ? State::Timed : State::Done;
}

void ConParam::tick(float dt)
{
    if (paused)
        return;
    if (state == State::Delayed && (delay -= dt) <= 0) {
        start();
    } else if (state == State::Timed && (duration -= dt) < 0) {
        Audio::stopEffect(effectId);
        state = State::Done;
    }
}

void ConParam::finish()
{
    paused = false;
    state = State::Done;
}

bool ConParam::isSounding() const
{
    return state == State::Timed || Audio::isEffectPlayingOrPaused(effectId);
}

} // namespace vellory
