// How the scores of the course games become levels and skills.
#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "content/tables/Skill.h"
#include "engine/core/Numbers.h"
#include "engine/files/Settings.h"

#include <algorithm>
#include <optional>

namespace vellory {
namespace {

// Stands in as the need where there is no next level, so the need is never 0 and the experience
// still has a range to move in.
constexpr int kExpAtHighestLevel = 9999;

// needExp holds one entry for each level that can be left, which is why the highest level has
// none.
struct Course {
    std::array<int, kHighestLevel> needExp;
    double expFactor;
    double attributeFactor;
};

// In the order of kCourseGames.
constexpr std::array<Course, kCourseGames.size()> kCourses{{
    {{36, 36, 48}, 2.1, 1.1},
    {{60, 120, 120}, 0.014, 0.009},
    {{90, 90, 135}, 0.9, 0.9},
    {{130, 195, 195}, 0.015, 0.008},
}};

// The index serves both kCourses and the profile's miniGames, since both follow the order of
// kCourseGames.
std::optional<std::size_t> courseIndex(GameNumber game)
{
    const auto found = std::ranges::find(kCourseGames, game);
    if (found == kCourseGames.end())
        return std::nullopt;
    return found - kCourseGames.begin();
}

/// Any score at all is worth at least one point.
int convertScore(GameNumber game, int score, double Course::*factor)
{
    // A score of 0 or less earns nothing, so the minimum of one point below does not apply to it.
    if (score < 1)
        return 0;
    const auto index = courseIndex(game);
    // Fractions are cut off: a Quiz score of 15 gives 31 experience (31.5) and 16 skill points
    // (16.5). A Bubbles score of 50 comes to 0.7 and is raised to 1. For a scene that is no course
    // game the score passes through unchanged.
    return index ? std::max(truncateToInt(score * kCourses[*index].*factor), 1) : score;
}

/// One game raises the level by one at most; what is left over is dropped.
void addExp(GameNumber game, _MiniGameData& record, int exp)
{
    // Compared with what is missing, so that a large gain cannot overflow the sum. In Quiz, 30 of
    // 36 plus 5 stays on the level with 35; plus 10 raises it and starts again at 0.
    if (exp < record.needExp - record.exp) {
        record.exp += exp;
        return;
    }
    record.exp = 0;
    // At the highest level a full count only starts over at 0.
    record.level = std::min(static_cast<_eGameLevel>(record.level + 1), kHighestLevel);
    record.needExp = UserInfo::getUpgradeNeedEXP(game, record.level);
}

} // namespace

int UserInfo::convertScoreToExp(GameNumber game, int score)
{
    return convertScore(game, score, &Course::expFactor);
}

int UserInfo::convertScoreToAttribute(GameNumber game, int score)
{
    return convertScore(game, score, &Course::attributeFactor);
}

int UserInfo::getUpgradeNeedEXP(GameNumber game, _eGameLevel level)
{
    const auto index = courseIndex(game);
    return index && level >= 0 && level < kHighestLevel ? kCourses[*index].needExp[level] : kExpAtHighestLevel;
}

int UserInfo::getUpgradeNeedAttribs(GameNumber game, int skillLevel)
{
    const Skill* skill = Skill::find(game);
    // Asks for the need of the level after the present one: a record at skill level 0 waits for
    // the points of level 1.
    return skill && skillLevel < Skill::kTopLevel ? skill->needAt(skillLevel + 1) : 0;
}

_MiniGameData UserInfo::getMiniGameData(GameNumber game) const
{
    const auto index = courseIndex(game);
    // A copy, so changes to it do not reach the profile.
    return index ? miniGames[*index] : _MiniGameData();
}

int UserInfo::getSkillEffect(GameNumber game) const
{
    const Skill* skill = Skill::find(game);
    return skill ? skill->effectAt(getMiniGameData(game).skillLevel) : 0;
}

void UserInfo::addMiniGameScore(GameNumber game, int score)
{
    const auto index = courseIndex(game);
    if (!index)
        return;
    // A reference into miniGames: getSkillEffect() reads the same record and must see a level as
    // soon as it rises.
    _MiniGameData& record = miniGames[*index];
    record.bestScore = std::max(record.bestScore, score);
    addExp(game, record, convertScoreToExp(game, score));
    addAttributePoints(game, record, convertScoreToAttribute(game, score));
    saveData();
}

void UserInfo::addAttributePoints(GameNumber game, _MiniGameData& record, int points)
{
    // The total counts all points up to its maximum, including those that no longer raise a skill
    // at its top level.
    record.attributeTotal += std::min(points, _MiniGameData::kMaxAttributeTotal - record.attributeTotal);
    // Unlike the experience, points left over carry on and can raise several levels at once. With
    // 40 of 50 reached, 30 points fill the missing 10 and bring 20 to the next level.
    while (record.skillLevel < Skill::kTopLevel) {
        const int missing = record.needAttribute - record.attributeProgress;
        if (points < missing) {
            record.attributeProgress += points;
            return;
        }
        points -= missing;
        record.attributeProgress = 0;
        // The level is raised before its need is looked up, and shortenGiftWait() below relies on
        // the new level too. Reaching the top sets the need to 0 and ends the loop.
        record.needAttribute = getUpgradeNeedAttribs(game, ++record.skillLevel);
        Settings::getInstance().save(marks::kNewSkill, static_cast<int>(game));
        if (game == GameNumber::Tiles)
            shortenGiftWait();
    }
}

} // namespace vellory
