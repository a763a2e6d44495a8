/*
 * Turns finger travel and the present position, scale or rotation into new values, keeping no
 * state between calls.
 */
#include "framework/touch/GestureRules.h"

#include <algorithm>
#include <cmath>

namespace vellory {

namespace {
constexpr float kTapTolerance = 15;
constexpr float kDecisiveStep = 20;
constexpr float kFullTurn = 360;

// Unlike std::clamp, defined for bounds that are the wrong way round.
float limit(float value, float low, float high)
{
    // The upper bound is applied last and wins: limit(5, 10, 0) gives 0.
    return std::min(std::max(value, low), high);
}
} // namespace

bool isWithinTap(Vec2 travel)
{
    return std::abs(travel.x) < kTapTolerance && std::abs(travel.y) < kTapTolerance;
}

bool headingAfterStep(bool heading, float step)
{
    return std::abs(step) > kDecisiveStep ? step > 0 : heading;
}

Vec2 keepWithin(Vec2 point, const Rect& bounds)
{
    if (bounds.size.isZero())
        return point;
    return {limit(point.x, bounds.minX(), bounds.maxX()), limit(point.y, bounds.minY(), bounds.maxY())};
}

float pinchedScale(float scale, double spread, float windowWidth, float minScale, float maxScale)
{
    // Spreading by 100 in a window 400 wide gives 1.5. The limits apply to the size alone, so -1
    // becomes -1.5 if they allow it.
    const auto factor = static_cast<float>(spread / windowWidth * 2 + 1);
    return std::copysign(limit(std::abs(scale) * factor, minScale, maxScale), scale);
}

float twistedRotation(float rotation, double turn)
{
    const auto twisted = static_cast<float>(rotation - turn);
    // One turn at most is corrected: 370 becomes 10 and -10 becomes 350, while 360 stays.
    if (twisted > kFullTurn)
        return twisted - kFullTurn;
    return twisted < 0 ? twisted + kFullTurn : twisted;
}

} // namespace vellory
