/*
 * Blends numbers, vectors and colours by components, and finds points on curves. The spline picks
 * the stretch that the progress falls in and draws it as one cubic Bezier.
 */
#include "engine/actions/Interpolation.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vellory {

float between(float from, float to, float progress)
{
    return std::lerp(from, to, progress);
}

Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {between(from.x, to.x, progress), between(from.y, to.y, progress)};
}

std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress)
{
    // Rounds to the nearest step, then clamps before the cast: from 250 to 255 at progress 1.2
    // gives 256, which would wrap to 0.
    return static_cast<std::uint8_t>(std::clamp<int>(truncateToInt(std::round(std::lerp(from, to, progress))), 0, 255));
}

Color3 between(Color3 from, Color3 to, float progress)
{
    return {between(from.r, to.r, progress), between(from.g, to.g, progress), between(from.b, to.b, progress)};
}

Vec2 bezierPoint(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float progress)
{
    const float t = progress;
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

Vec2 cardinalSplinePoint(std::span<const Vec2> points, float tension, float progress)
{
    if (points.empty())
        return {};

    const int last = static_cast<int>(points.size()) - 1;
    const float along = progress * static_cast<float>(last);
    // With five points and progress 0.6, `along` is 2.4: stretch 2, 0.4 of the way. At progress 1
    // the stretch is the last point itself, with nothing left over.
    const int stretch = std::clamp(truncateToInt(along), 0, last);
    // Clamping repeats the end points where a neighbour is lacking.
    const auto point = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };

    // The curve leaves each point parallel to the line between that point's neighbours.
    const float reach = (1 - tension) / 6;
    return bezierPoint(point(0), point(0) + reach * (point(1) - point(-1)), point(1) - reach * (point(2) - point(0)),
                       point(1), along - static_cast<float>(stretch));
}

} // namespace vellory
