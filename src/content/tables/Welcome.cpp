/*
 * Builds the pages of the opening story under the keys "welcome_1" to "welcome_4" and finds one by
 * its number. Every spoken line goes through textList(), whether it stands alone or in a "#" list,
 * so its language is settled when the rows are made.
 */
#include "content/tables/Welcome.h"

#include "content/tables/Wording.h"

namespace vellory {
namespace {

// The baker speaks each English line into its voice's file, and stops at one that outlasts its seconds.
std::vector<Welcome> makeRows()
{
    // clang-format off
    return {
        {"welcome_1", "welcome:open001", textList({{"I love dresses,\nand ribbons,\nand all things pretty!", "我最喜欢漂亮的裙子，\n还有各种各样的蝴蝶结！"}}),
                      " ", "", "0", "4"},
        {"welcome_2", "welcome:open002", textList({{"I wish I had my own shop!", "真想有一家自己的服装店呀！"}}),
                      "", "", "0", "3"},
        {"welcome_3", "welcome:open003", textList({{"Oh, what lovely clothes!\nI wonder who made them?", "哇，这些衣服真好看！\n是谁设计的呢？"}}),
                      "welcome:open004#welcome:open005",
                      textList({{"Hello there! I did.\nI'm Stella, a designer\nat a fashion company.", "你好呀，是我设计的！\n我叫思黛拉，\n是时装公司的设计师。"},
                                {"Will you run our shop,\nand be the fashion\nconsultant for all\nthe schoolgirls in town?", "你愿意来经营我们的小店，\n做女同学们的时尚顾问吗？"}}),
                      "7#7", "5"},
        {"welcome_4", "welcome:open006", textList({{"Yes, please!\nMy wish came true!", "我愿意！梦想成真啦！"}}),
                      "", "", "", "3"},
    };
    // clang-format on
}

} // namespace

void Welcome::InitData()
{
    // Passes the function itself, not finished rows, so the texts are chosen when makeRows() runs.
    ConfigDataTemplate<Welcome>::build(makeRows);
}

const Welcome* Welcome::find(int page)
{
    // Pages count from 1: find(1) looks up "welcome_1". The prefix must match the keys in
    // makeRows().
    return ConfigDataTemplate<Welcome>::Tem("welcome_" + std::to_string(page));
}

} // namespace vellory
