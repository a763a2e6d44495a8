/*
 * Builds the table of course skills and finds the skill that belongs to a game. A row is written
 * as lists with one item a level, and row derives the point totals shown to the player from the
 * needs, so the two can't drift apart. keyOf joins a GameNumber to a row key, while needAt and
 * effectAt cut a single level out of the lists.
 */
#include "content/tables/Skill.h"

#include "content/tables/Cells.h"
#include "content/tables/Wording.h"

namespace vellory {
namespace {

/// Each level's need text is `reaches` followed by all the points needed up to that level.
Skill row(const char* key, const char* name, const char* needs, const char* effectValues, Wording reaches,
          std::initializer_list<Wording> effects)
{
    // needs must be in place before the loop, because needAt reads it from result. The effects are
    // not counted here, so each row has to bring five of them, one for each level.
    Skill result{key, name, needs, "", textList(effects), effectValues};
    int total = 0;
    for (int level = 1; level <= Skill::kTopLevel; ++level) {
        // needs holds each level's own step, while the text shows the sum so far: "30#60#60#90#90"
        // is announced as 30, 90, 150, 240 and 330.
        total += result.needAt(level);
        cells::append(result.needTexts, reaches.text() + std::to_string(total));
    }
    return result;
}

// The amounts inside the effect texts are typed by hand in both languages, so a change to
// effectValues must be repeated there.
std::vector<Skill> makeRows()
{
    // clang-format off
    return {
        row("skill_1", "literacy", "30#60#60#90#90", "1000#2000#4000#6000#8000", {"Literacy reaches:", "学识达到："}, {
            {"You'll be given 1,000 extra scores after styling", "每次搭配额外加1000分"},
            {"You'll be given 2,000 extra scores after styling", "每次搭配额外加2000分"},
            {"You'll be given 4,000 extra scores after styling", "每次搭配额外加4000分"},
            {"You'll be given 6,000 extra scores after styling", "每次搭配额外加6000分"},
            {"You'll be given 8,000 extra scores after styling", "每次搭配额外加8000分"},
        }),
        row("skill_3", "fashion", "40#80#80#120#120", "2000#3000#4000#6000#8000", {"Fashion reaches:", "时尚达到："}, {
            {"You'll win 2,000 extra fans in every contest", "每次大赛人气增加2000"},
            {"You'll win 3,000 extra fans in every contest", "每次大赛人气增加3000"},
            {"You'll win 4,000 extra fans in every contest", "每次大赛人气增加4000"},
            {"You'll win 6,000 extra fans in every contest", "每次大赛人气增加6000"},
            {"You'll win 8,000 extra fans in every contest", "每次大赛人气增加8000"},
        }),
        row("skill_4", "capability", "35#70#105#140#140", "1#2#3#4#5", {"Capability reaches:", "能力达到："}, {
            {"Every gift will come 1 day sooner",  "礼包提前1天送到"},
            {"Every gift will come 2 days sooner", "礼包提前2天送到"},
            {"Every gift will come 3 days sooner", "礼包提前3天送到"},
            {"Every gift will come 4 days sooner", "礼包提前4天送到"},
            {"Every gift will come 5 days sooner", "礼包提前5天送到"},
        }),
        row("skill_2", "creativity", "45#90#135#180#180", "1#2#3#4#5", {"Creativity reaches:", "创意达到："}, {
            {"You'll save 1 star on every decoration",  "每件装饰少花1颗星星"},
            {"You'll save 2 stars on every decoration", "每件装饰少花2颗星星"},
            {"You'll save 3 stars on every decoration", "每件装饰少花3颗星星"},
            {"You'll save 4 stars on every decoration", "每件装饰少花4颗星星"},
            {"You'll save 5 stars on every decoration", "每件装饰少花5颗星星"},
        }),
    };
    // clang-format on
}

// The rows are not in the order of their numbers, so this switch is the only link between game and
// skill. A new course game needs its own case; otherwise it falls to the default like any other
// scene.
const char* keyOf(GameNumber game)
{
    switch (game) {
    case GameNumber::Quiz: return "skill_1";
    case GameNumber::Cards: return "skill_2";
    case GameNumber::Bubbles: return "skill_3";
    case GameNumber::Tiles: return "skill_4";
    default: return "";
    }
}

} // namespace

void Skill::InitData()
{
    ConfigDataTemplate<Skill>::build(makeRows);
}

const Skill* Skill::find(GameNumber game)
{
    return ConfigDataTemplate<Skill>::Tem(keyOf(game));
}

int Skill::needAt(int level) const
{
    // This is the step from the level before, not the total: level 3 of "skill_1" gives 60, though
    // its text says 150.
    return cells::number(needs, level);
}

int Skill::effectAt(int level) const
{
    // Unlike the needs, these are full amounts and are not summed: level 3 of "skill_1" gives
    // 4000, the figure its text names.
    return cells::number(effectValues, level);
}

} // namespace vellory
