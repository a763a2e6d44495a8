// The idle motions with which things catch the eye.
#pragma once

#include "engine/actions/Actions.h"

namespace vellory {

/// For ever out by `offset` and back, `seconds` each way.
inline Action* bob(Vec2 offset, float seconds)
{
    return repeatForever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

/// For ever to the first scale and then to the second, `seconds` each way.
inline Action* pulse(float first, float second, float seconds)
{
    return repeatForever(sequence(scaleTo(seconds, first), scaleTo(seconds, second)));
}

/// For ever to the first opacity and then to the second, `seconds` each way.
inline Action* glimmer(int first, int second, float seconds)
{
    return repeatForever(sequence(fadeTo(seconds, first), fadeTo(seconds, second)));
}

/// For ever round, a full turn in `seconds`.
inline Action* spin(float seconds)
{
    return repeatForever(rotateBy(seconds, 360));
}

} // namespace vellory
