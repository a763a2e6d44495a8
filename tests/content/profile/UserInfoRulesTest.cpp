/*
 * Checks the rules by which stars, gifts, course records and achievements change. Most tests load
 * a known state with `startWith`, carry out one operation and compare the file's text, so they
 * also check that the operation saves. News for the player, such as `new_skill` or `new_achieve`,
 * is kept in `Settings` apart from the profile, and is looked up there.
 */
#include "content/profile/ProfileTest.h"
#include "content/tables/Clothes.h"
#include "content/tables/Rank.h"
#include "engine/files/Settings.h"

#include <climits>

namespace vellory {
namespace {

using ProfileRules = ProfileTest;

Settings& settings()
{
    return Settings::getInstance();
}

TEST_F(ProfileRules, StarsAreNeverOwedAndStopAtTheTop)
{
    struct Change {
        int before;
        int amount;
        bool accepted;
        const char* after;
    };
    // A price beyond the stars in hand is refused whole: 3 less 5 stays 3, while 5 less 5 may
    // reach 0. The extremes guard the arithmetic, since 1 + `INT_MAX` does not fit an int and
    // `INT_MIN` has no positive counterpart.
    for (const Change& change : {Change{3, -5, false, "3"},
                                 {5, -5, true, "0"},
                                 {9950, 100, true, "9999"},
                                 {1, INT_MAX, true, "9999"},
                                 {1, INT_MIN, false, "1"}}) {
        EXPECT_EQ(startWith({{"star_number", change.before}}).addStars(change.amount), change.accepted);
        EXPECT_EQ(stored("star_number"), change.after);
    }
}

TEST_F(ProfileRules, EachDayBringsTheGiftCloser)
{
    startWith({{"gift_left_days", 2}});
    // The wait stops at 0 and does not go below it. The file named no day, so three new days count
    // from 0 to 3.
    for (const char* left : {"1", "0", "0"}) {
        profile().regenerateClients();
        EXPECT_EQ(stored("gift_left_days"), left);
    }
    EXPECT_EQ(stored("keep_shop_days"), "3");
}

TEST_F(ProfileRules, GiftsHandOutExactlyTheGiftItemsLowestNumberFirst)
{
    int gifts = 0;
    // The limit of 100 ends the loop should a gift fail to be recorded and be handed out for ever.
    for (; !profile().isAllGiftReceived() && gifts < 100; ++gifts) {
        const std::string gift = profile().receiveGift();
        const std::string category = gift.substr(0, gift.find('_'));
        // For a gift `skirt_4` this is 3. Gifts come lowest number first, so the item before must
        // already be owned if it is a gift item, and must not be owned if it is not.
        const int previous = std::stoi(gift.substr(category.size() + 1)) - 1;
        EXPECT_TRUE(settings().getBool("new_earn_" + category));
        EXPECT_EQ(profile().isDressItemEarned(category, previous),
                  Clothes::find(category, previous)->unlockMode == Clothes::kGift);
    }
    // The number of gift items in the clothes table, so it changes whenever that table gains or
    // loses one.
    EXPECT_EQ(gifts, 52);
    for (const std::string_view category : Rank::kCategories) {
        // Numbers run from 1 without a gap, and the first one not found ends the category.
        for (int number = 1; const Clothes* item = Clothes::find(category, number); ++number)
            EXPECT_EQ(profile().isDressItemEarned(std::string(category), number), item->unlockMode == Clothes::kGift);
    }

    // With nothing left to give, the call returns an empty text but still starts the next wait of
    // 6 days.
    profile().giftLeftDays = 0;
    EXPECT_EQ(profile().receiveGift(), "");
    EXPECT_EQ(stored("gift_left_days"), "6");
}

TEST_F(ProfileRules, SkillsShortenTheWaitAndLowerPrices)
{
    EXPECT_EQ(profile().getItemSavedStars(), 0);
    // The fourth field is the skill level. Level 5 in `minigame_8` takes 5 days off the usual wait
    // of 6 and leaves 1; level 3 in `minigame_7` saves 3 stars.
    startWith({{"minigame_7", "0#0#0#3#0#0"}, {"minigame_8", "0#0#0#5#0#0"}}).receiveGift();
    EXPECT_EQ(profile().giftLeftDays, 1);
    EXPECT_EQ(profile().getItemSavedStars(), 3);
}

TEST_F(ProfileRules, CourseScoresBecomeLevelsAndSkills)
{
    struct Result {
        GameNumber game;
        const char* before;
        int score;
        const char* after;
    };
    // The second field keeps the best score, so 8 survives a score of 5. Skill points, unlike
    // experience, carry over: in the last case 50 join the 30, one level uses up 35 and 45 remain,
    // while the total in the last field goes from 30 to 80.
    for (const Result& result : {
             Result{GameNumber::Quiz, "0#0#0#0#0#0", 10, "0#10#21#0#11#11"},
             {GameNumber::Quiz, "0#8#30#0#0#0", 5, "1#8#0#0#5#5"},              // spare experience is dropped
             {GameNumber::Bubbles, "0#0#0#0#0#0", 50, "0#50#1#0#1#1"},          // any score is worth a point
             {GameNumber::Bubbles, "0#0#0#0#0#0", 0, "0#0#0#0#0#0"},            // but none is not
             {GameNumber::Cards, "0#0#0#0#0#0", 310, "1#310#0#3#9#279"},        // one level, several skill levels
             {GameNumber::Cards, "3#0#9990#4#170#9990", 20, "3#20#0#5#0#9999"}, // everything at its top
             {GameNumber::Tiles, "0#0#0#0#30#30", 6250, "0#6250#93#1#45#80"},
         }) {
        SCOPED_TRACE(result.after);
        const std::string key = "minigame_" + std::to_string(static_cast<int>(result.game));
        startWith({{key, result.before}}).addMiniGameScore(result.game, result.score);
        EXPECT_EQ(stored(key), result.after);
        // Copied before the restart, which loads over the same object.
        const _MiniGameData record = profile().getMiniGameData(result.game);
        EXPECT_EQ(restart().getMiniGameData(result.game), record) << "the needs must follow the levels";
    }
}

TEST_F(ProfileRules, TileSkillLevelsTakeUnshownDaysOffTheWaitAgain)
{
    startWith({{"gift_left_days", 6}}).addMiniGameScore(GameNumber::Tiles, 4400);
    EXPECT_EQ(settings().getInt("new_skill"), 8);
    EXPECT_EQ(stored("gift_left_days"), "5");

    // Two more skill levels join the one day not yet shown, and the whole sum comes off: 5 less 3
    // leaves 2.
    profile().addMiniGameScore(GameNumber::Tiles, 8800);
    EXPECT_EQ(settings().getInt("gift_saved_days"), 1 + 2);
    EXPECT_EQ(stored("gift_left_days"), "2");
}

TEST_F(ProfileRules, AnAchievementIsMarkedAtItsTargetAndAdvancesWhenClaimed)
{
    // Below the target a claim counts like any other call, so these two calls make 2.
    profile().achievementPlus1(kGuestsServed, true);
    profile().achievementPlus1(kGuestsServed, false);
    EXPECT_EQ(stored("achievement_2"), "1#2#0");
    EXPECT_FALSE(settings().getBool("new_achieve"));

    profile().achievementPlus1(kGuestsServed, false);
    // This fourth call finds the target of 3 already reached, so the count stays at 3.
    profile().achievementPlus1(kGuestsServed, false);
    EXPECT_EQ(stored("achievement_2"), "1#3#0");
    EXPECT_TRUE(settings().getBool("new_achieve"));

    // At the target a claim moves on to the second stage, with the count back at 0 and a new
    // target of 9.
    profile().achievementPlus1(kGuestsServed, true);
    EXPECT_EQ(*profile().getAchieventData(kGuestsServed), (_AchievementData{2, 0, false, 9, "Serve 9 guests."}));
    EXPECT_EQ(profile().getAchieventData(6), nullptr);
}

TEST_F(ProfileRules, TheSeventhClaimCompletesAnAchievementAndItsMarkComesBack)
{
    // There is no eighth stage: the claim sets the last field to 1 and leaves the stage and its
    // count as they are.
    startWith({{"achievement_5", "7#8#0"}}).achievementPlus1(kContestWins, true);
    EXPECT_EQ(stored("achievement_5"), "7#8#1");
    EXPECT_FALSE(settings().getBool("new_achieve"));

    profile().achievementPlus1(kContestWins, false);
    EXPECT_TRUE(settings().getBool("new_achieve"));
}

} // namespace
} // namespace vellory
