// The small displays that the course games share: pictures that float up, and banners that drop in.
#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

namespace vellory {

class Node;

namespace flourish {

inline constexpr const char* kClock = "game/p005_answer/time.png";
inline constexpr const char* kPlusTen = "game/p005_answer/num/s02.png";
inline constexpr const char* kPlusTwo = "game/p005_answer/num/s03.png";
inline constexpr const char* kMinusTwo = "game/p005_answer/num/s04.png";

inline constexpr const char* kStartBanner = "game/p005_answer/num/start.png";
inline constexpr const char* kTimeUpBanner = "game/p005_answer/num/timeup.png";
inline constexpr const char* kFinishedBanner = "game/p005_answer/num/finished.png";

enum ZOrder { kNumberZ = 1000, kClockZ = 1001 };

struct Rise {
    float height;
    float seconds;
};
/// Over a bubble, and under the time label.
inline constexpr Rise kHop{50, 0.2f};
inline constexpr Rise kClimb{100, 0.4f};

/// The picture rises from `place` and is gone.
void floatUp(const std::string& picture, Node& parent, Vec2 place, Rise rise, int zOrder = kNumberZ);

/// The picture drops to the middle of the screen, rests and fades; then it is removed and `done` runs.
Node* dropBanner(const std::string& picture, Node& scene, int zOrder, std::function<void()> done);

} // namespace flourish

/// The part of a node's own space that the screen shows.
Rect visibleRectIn(const Node& node);

} // namespace vellory
