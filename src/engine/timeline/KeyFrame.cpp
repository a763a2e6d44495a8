#include "engine/timeline/KeyFrame.h"

#include "engine/actions/Interpolation.h"

namespace vellory {
namespace {

constexpr int kBisections = 20;

float heightOfCurveAt(const std::vector<Vec2>& points, float x)
{
    float low = 0;
    float high = 1;
    Vec2 point{};
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        point = bezierPoint(points[0], points[1], points[2], points[3], middle);
        (point.x < x ? low : high) = middle;
    }
    return point.y;
}

} // namespace

bool KeyFrame::glide(Node&, const KeyFrame&, float) const
{
    return false;
}

float KeyFrame::progressAt(float share) const
{
    if (easing == kCustomEasing && controlPoints.size() == 4 && share > 0)
        return heightOfCurveAt(controlPoints, share);
    return eased(easing, share);
}

} // namespace vellory
