// The arithmetic of the styling contest.
#pragma once

#include <array>
#include <cstdint>

namespace vellory::contest {

inline constexpr int kEntrants = 10;
/// The owner is the last of the entrants.
inline constexpr int kOwner = kEntrants - 1;
inline constexpr int kPodiumPlaces = 3;
/// The score of a full bar.
inline constexpr int kTopScore = 100000;

using Scores = std::array<int, kEntrants>;

/// A place, 1 to 10, drawn from the band that the score falls in.
int drawPlace(int score);
constexpr int starsFor(int place)
{
    return kEntrants - place;
}

/// Rivals' scores, in an order that the seed shuffles, that leave the owner at that place; the owner's own comes last.
Scores drawScores(int ownerScore, int place, std::uint32_t seed);

/// What a bar shows after `dt` more seconds of the race: it spurts at random, and is full within five.
int advanceScore(int shown, int finalScore, float dt);
/// The row, from 0, of an entrant. Among equals the earlier one stands higher, so the owner loses every tie.
int rowOf(const Scores& scores, int entrant);
constexpr int barPercent(int score)
{
    return score / (kTopScore / 100);
}

} // namespace vellory::contest
