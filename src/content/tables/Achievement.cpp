/*
 * Builds the achievement table and reads single levels out of it. Each row keeps its targets,
 * texts and reward items as lists with one cell per level, so the same level number picks matching
 * cells from all three. InitData() fills the table through row(), which writes out the text of
 * each level, and find() looks a row up by its number.
 */
#include "content/tables/Achievement.h"

#include "content/tables/Cells.h"
#include "content/tables/Wording.h"

namespace vellory {
namespace {

/// Each level's text is `once` where its target is 1, and else `often` with the target in place of the "N".
Achievement row(const char* key, const char* targets, const char* rewardCategory, Wording once, Wording often)
{
    Achievement result{key, "", targets, rewardCategory, "01#02#03#04#05#06#07"};
    for (const std::string& target : cells::items(targets)) {
        std::string text = (target == "1" ? once : often).textInAnyStore();
        // Only the first capital N is replaced, so a text may not have another one before its
        // placeholder. For target 9, "Serve N guests." becomes "Serve 9 guests."; a text without
        // an N stays as it is.
        if (const std::size_t at = text.find('N'); at != std::string::npos)
            text.replace(at, 1, target);
        // Added in the order of the targets, which keeps text and target of a level in the same
        // cell.
        cells::append(result.levelTexts, text);
    }
    return result;
}

} // namespace

void Achievement::InitData()
{
    // clang-format off
    ConfigDataTemplate<Achievement>::build([] { return std::vector{
        row("achievement_1", "2#4#6#8#10#11#12",   "toushi",    {"Earn five stars once.",    "获得1次五星好评。"}, {"Earn five stars N times.", "获得N次五星好评。"}),
        row("achievement_2", "3#9#15#21#27#33#40", "shoushi",   {"Serve 1 guest.",           "接待1位顾客。"},     {"Serve N guests.",          "接待N位顾客。"}),
        row("achievement_3", "1#2#4#6#8#10#12",    "erhuan",    {"Run the shop for 1 day.",  "经营小店1天。"},     {"Run the shop for N days.", "经营小店N天。"}),
        row("achievement_4", "1#2#4#6#8#10#12",    "xianglian", {"Enter 1 contest.",         "参加1次搭配大赛。"}, {"Enter N contests.",        "参加N次搭配大赛。"}),
        row("achievement_5", "1#2#3#4#5#6#8",      "glasses",   {"Win 1 contest.",           "赢得1次大赛冠军。"}, {"Win N contests.",          "赢得N次大赛冠军。"}),
    }; });
    // clang-format on
}

const Achievement* Achievement::find(int number)
{
    // The key is put together here, so the rows must be named "achievement_1" and onward without a
    // gap.
    return ConfigDataTemplate<Achievement>::Tem("achievement_" + std::to_string(number));
}

std::string Achievement::textAt(int level) const
{
    return cells::item(levelTexts, level);
}

int Achievement::targetAt(int level) const
{
    // Level 4 of achievement_2 gives 21.
    return cells::number(targets, level);
}

int Achievement::rewardItemAt(int level) const
{
    return cells::number(rewardItems, level);
}

} // namespace vellory
