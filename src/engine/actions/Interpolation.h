// The values between two values, and the points along curves. Each is exact at both ends.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>

namespace vellory {

float between(float from, float to, float progress);
Vec2 between(Vec2 from, Vec2 to, float progress);
/// A channel stays within 0 to 255 when the progress overshoots.
std::uint8_t between(std::uint8_t from, std::uint8_t to, float progress);
Color3 between(Color3 from, Color3 to, float progress);

Vec2 bezierPoint(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float progress);
/// On the smooth curve through all the points, each stretch of which takes the same share of the progress.
Vec2 cardinalSplinePoint(std::span<const Vec2> points, float tension, float progress);

} // namespace vellory
