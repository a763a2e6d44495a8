/*
 * Pure functions that turn finger movement and content size into scroll distances and page counts;
 * flingDistance expects a drag that isFling has accepted, which rules out a division by zero.
 */
#include "framework/widgets/ScrollRules.h"

#include <cmath>

namespace vellory {

namespace {
constexpr float kStiffness = 50;
constexpr float kShortestFling = 30;
constexpr std::int64_t kTooSlowToFlingMs = 300;
constexpr std::int64_t kFlingMs = 200;
constexpr float kSliver = 0.05f;
} // namespace

float stretchedStep(float step, float overshoot)
{
    // At 50 past the end a step of 10 moves the list by 5; at the end itself it moves the full 10.
    return step * kStiffness / (std::abs(overshoot) + kStiffness);
}

bool isFling(float drag, std::int64_t milliseconds)
{
    return milliseconds > 0 && milliseconds < kTooSlowToFlingMs && std::abs(drag) > kShortestFling;
}

float flingDistance(float drag, std::int64_t milliseconds)
{
    return static_cast<float>(kFlingMs / milliseconds) * drag;
}

float pageCountFor(float contentLength, float windowLength)
{
    if (windowLength <= 0)
        return 0;
    const float pages = contentLength / windowLength;
    const float whole = std::floor(pages);
    // 2.04 pages count as 2, and 2.3 pages as 3.
    return pages - whole > kSliver ? whole + 1 : whole;
}

} // namespace vellory
