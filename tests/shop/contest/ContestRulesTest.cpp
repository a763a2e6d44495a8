/*
 * Checks how a contest places the owner: the score picks a band of places, the rivals' scores are
 * drawn to fit the place, and rows are ranked from those scores.
 */
#include "shop/contest/ContestRules.h"

#include <gtest/gtest.h>

#include <set>

namespace vellory::contest {
namespace {

TEST(ContestRules, TheScoreDecidesTheBandOfPlaces)
{
    // Both sides of a limit are listed, such as 12799 and 12800.
    const std::pair<int, std::set<int>> bands[] = {{9999, {10}},    {10000, {8, 9}},   {12799, {8, 9}},
                                                   {12800, {6, 7}}, {25599, {6, 7}},   {25600, {4, 5}},
                                                   {38399, {4, 5}}, {38400, {1, 2, 3}}};
    for (const auto& [score, expected] : bands) {
        std::set<int> places;
        // With 200 draws, it is practically certain that every place of a band turns up, so the
        // sets can be compared for equality.
        for (int draw = 0; draw < 200; ++draw)
            places.insert(drawPlace(score));
        EXPECT_EQ(places, expected) << score;
    }
}

TEST(ContestRules, TheRivalsLeaveTheOwnerAtHerPlaceWhateverHerScore)
{
    for (const int score : {500, 1000, 1001, 38400, 99999, 100000})
        for (int place = 1; place <= kEntrants; ++place)
            EXPECT_EQ(rowOf(drawScores(score, place, 1), kOwner) + 1, place) << score;
}

TEST(ContestRules, TiesGoToTheEarlierEntrant)
{
    // All scores are zero, so the order of entrants decides alone.
    const Scores level{};
    for (int entrant = 0; entrant < kEntrants; ++entrant)
        EXPECT_EQ(rowOf(level, entrant), entrant);
}

} // namespace
} // namespace vellory::contest
