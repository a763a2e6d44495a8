// The number by which the scene registry and the profile know each scene.
#pragma once

#include <array>

namespace vellory {

enum class GameNumber {
    Shop = 1,
    DressingRoom = 2,
    Contest = 3,
    Quiz = 5,
    Bubbles = 6,
    Cards = 7,
    Tiles = 8,
    Welcome = 11,
    AwardDialog = 19,
    PauseDialog = 20,
};

inline constexpr std::array kCourseGames{GameNumber::Quiz, GameNumber::Bubbles, GameNumber::Cards, GameNumber::Tiles};

} // namespace vellory
