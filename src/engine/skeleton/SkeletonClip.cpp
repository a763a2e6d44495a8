/*
 * Finds a timeline's value at a time: keyAt() picks the key in force, and valueAt() mixes it with
 * the next one by the share that the key's curve gives.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <glm/common.hpp>

#include <algorithm>

namespace vellory {
namespace {

/// One coordinate of the cubic Bezier from 0 to 1 with these handles.
float bezier(float first, float second, float t)
{
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

} // namespace

float KeyCurve::at(float fraction) const
{
    if (kind != Kind::Bezier)
        return kind == Kind::Linear ? fraction : 0;

    constexpr int kHalvings = 16;
    float low = 0;
    float high = 1;
    // Closes in on the t whose x is the fraction, to within 1/65536. This needs x to grow with t,
    // which holds while both handles' x lie from 0 to 1.
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (bezier(firstHandle.x, secondHandle.x, middle) <= fraction ? low : high) = middle;
    }
    return bezier(firstHandle.y, secondHandle.y, low);
}

const ClipTimeline::Key& ClipTimeline::keyAt(float time) const
{
    // Of several keys at the same time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? keys.front() : *std::prev(next);
}

Vec3 ClipTimeline::valueAt(float time) const
{
    const Key& key = keyAt(time);
    if (&key == &keys.back() || time <= key.time)
        return key.value;
    const Key& next = *std::next(&key);
    // The next key is later than `time`, and `time` later than this key, so the divisor is above
    // 0. Between keys at 1 and 3, time 1.5 gives a fraction of 0.25.
    return glm::mix(key.value, next.value, key.curve.at((time - key.time) / (next.time - key.time)));
}

} // namespace vellory
