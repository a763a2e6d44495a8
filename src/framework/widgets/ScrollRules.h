// The arithmetic of a scrolling list.
#pragma once

#include <cstdint>

namespace vellory {

/// How far a step of the finger moves a list that is already `overshoot` past its end.
float stretchedStep(float step, float overshoot);

/// Whether a drag was quick and long enough for the list to run on after it.
bool isFling(float drag, std::int64_t milliseconds);

/// How far a fling runs on: the drag again, as many whole times as its duration goes into 200 ms.
float flingDistance(float drag, std::int64_t milliseconds);

/// A sliver of content left over does not get a page of its own.
float pageCountFor(float contentLength, float windowLength);

} // namespace vellory
