/*
 * Draws a place from the owner's score, makes rivals' scores that fit this place, and then serves
 * the race, which moves the bars and sorts the rows.
 */
#include "shop/contest/ContestRules.h"

#include "engine/core/Shuffle.h"
#include "framework/utils/Random.h"

#include <algorithm>
#include <span>

namespace vellory::contest {

namespace {

struct PlaceBand {
    int fromScore;
    int bestPlace;
    int places;
};

// The first band reached decides, so the scores must stay in falling order. A score of 26000 gives
// place 4 or 5; below 10000 the place is the last.
constexpr PlaceBand kBands[] = {{38400, 1, 3}, {25600, 4, 2}, {12800, 6, 2}, {10000, 8, 2}};
constexpr int kLowestRival = 1000;

// From `low` up to, and not including, `high`.
int between(int low, int high)
{
    return low + Random::randomInt(std::max(high - low, 0));
}

} // namespace

int drawPlace(int score)
{
    for (const PlaceBand& band : kBands)
        if (score >= band.fromScore)
            return band.bestPlace + Random::randomInt(band.places);
    return kEntrants;
}

Scores drawScores(int ownerScore, int place, std::uint32_t seed)
{
    Scores scores{};
    std::span rivals(scores.data(), kOwner);
    // For place 4, three rivals are drawn above the owner and six below, none equal. The shuffle
    // covers the rivals alone, so the owner keeps the last position.
    for (int rival = 0; rival < kOwner; ++rival)
        rivals[rival] = rival < place - 1 ? between(ownerScore + 1, kTopScore + 1)
                                          : between(std::min(kLowestRival, ownerScore - 1), ownerScore);
    shuffleByClock(rivals, seed);
    scores[kOwner] = ownerScore;
    return scores;
}

int advanceScore(int shown, int finalScore, float dt)
{
    const auto stride = static_cast<int>(dt * kTopScore / 4.5f);
    const int spurt = stride / 10 + Random::randomInt(stride);
    // The least step for a final score of 50000 and 0.1 s is 1000, so bad luck cannot hold a bar
    // back.
    const auto least = static_cast<int>(static_cast<float>(finalScore) * dt / 5);
    return std::min(shown + std::max(spurt, least), finalScore);
}

int rowOf(const Scores& scores, int entrant)
{
    int row = 0;
    for (int other = 0; other < kEntrants; ++other)
        row += scores[other] > scores[entrant] || (scores[other] == scores[entrant] && other < entrant);
    return row;
}

} // namespace vellory::contest
