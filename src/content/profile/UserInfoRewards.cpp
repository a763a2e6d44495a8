// The profile's gifts and achievements.
#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "engine/core/Numbers.h"
#include "engine/core/Shuffle.h"
#include "engine/files/Settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellory {
namespace {

// The full wait, before the skill of the tile game takes its days off.
constexpr int kDaysBetweenGifts = 6;

// Both ends are included: "erhuan" 8 to 10 holds three gifts.
struct GiftRange {
    const char* category;
    int first;
    int last;
};

constexpr GiftRange kGifts[] = {{"baobao", 1, 11},  {"erhuan", 8, 10},    {"glasses", 8, 9},
                                {"shoushi", 8, 10}, {"siwa", 1, 12},      {"teshu", 1, 7},
                                {"toushi", 8, 8},   {"xianglian", 8, 10}, {"yaolian", 1, 10}};

// Changes the record only; achievementPlus1() saves it afterwards.
void advanceLevel(_AchievementData& achievement, const Achievement& row)
{
    // The last level has no successor, so the level, progress and target stay as they are and only
    // the mark is set.
    if (achievement.level == Achievement::kLevelCount) {
        achievement.completed = true;
        return;
    }
    ++achievement.level;
    achievement.progress = 0;
    achievement.target = row.targetAt(achievement.level);
    achievement.text = row.textAt(achievement.level);
}

} // namespace

std::string UserInfo::getEnableGift() const
{
    std::vector<std::string> candidates;
    for (const GiftRange& range : kGifts) {
        int number = range.first;
        // Finds the lowest number not yet earned. With erhuan_8 owned the category offers
        // erhuan_9; with all three owned the number reaches 11, past the range, and the category
        // drops out.
        while (number <= range.last && isDressItemEarned(range.category, number))
            ++number;
        if (number <= range.last)
            candidates.push_back(fmt::format("{}_{}", range.category, number));
    }
    // Each category has one entry at most, so a long range weighs no more than a short one. Two
    // calls can name different gifts.
    shuffleByClock(candidates);
    return candidates.empty() ? std::string() : candidates.front();
}

std::string UserInfo::receiveGift()
{
    // With a skill worth 2 days the wait is 4. It is saved before the gift is chosen, so it
    // restarts even when none is left.
    giftLeftDays = kDaysBetweenGifts - getSkillEffect(GameNumber::Tiles);
    saveData();

    std::string gift = getEnableGift();
    // "erhuan_9" splits into the category and the number; without a gift there are no two parts
    // and nothing is earned.
    if (const std::vector<std::string> parts = cells::items(gift, "_"); parts.size() >= 2)
        setDressItemEarned(parts[0], toInt(parts[1]));
    return gift;
}

// Days that the shop has not shown yet come off the wait once more.
void UserInfo::shortenGiftWait()
{
    Settings& settings = Settings::getInstance();
    const double unshown = std::max(settings.getInt(marks::kGiftSavedDays), 0);
    // With 1 day unshown and a skill now worth 2, 3 is stored and a wait of 5 falls to 2. Adding
    // as double keeps the sum from overflowing an int.
    const int saved = truncateToInt(unshown + getSkillEffect(GameNumber::Tiles));
    settings.save(marks::kGiftSavedDays, saved);
    giftLeftDays = std::max(giftLeftDays - saved, 0);
}

_AchievementData* UserInfo::getAchieventData(int number)
{
    return number >= 1 && number <= Achievement::kCount ? &achievements[number - 1] : nullptr;
}

void UserInfo::achievementPlus1(int number, bool claim)
{
    _AchievementData* achievement = getAchieventData(number);
    if (!achievement)
        return;
    // A claim counts as an event too; the limit keeps a target already reached from being passed.
    achievement->progress = std::min(achievement->progress + 1, achievement->target);
    if (achievement->isTargetReached()) {
        // Claiming achievement_1 at 2 of 2 moves it to level 2, with progress 0 and target 4.
        if (claim && !achievement->completed)
            advanceLevel(*achievement, *Achievement::find(number));
        else
            Settings::getInstance().save(marks::kNewAchievement, true);
    }
    saveData();
}

} // namespace vellory
