#include "content/tables/RankRemark.h"

#include "content/tables/Wording.h"

namespace vellory {
namespace {

// The suggested item is drawn at one fixed place, so every remark leads up to it with a last line of the same length.
// The baker speaks the English praises and remarks as "P003:match001" to "P003:match010".
std::vector<RankRemark> makeRows()
{
    // clang-format off
    return {
        {"same_remark", textList({
            {"Congratulations!\nYou are ranked number %i in this contest.\n", "恭喜你！\n获得本次大赛的第%i名。\n"},
        })},
        {"before3_remark", textList({
            {"You are amazing!",                                  "你真是太棒了！"},
            {"The judges loved your outfit!",                     "评委们都爱极了你的搭配！"},
            {"What a dazzling look!",                             "这身打扮真耀眼！"},
            {"You are a true fashion star!",                      "你是名副其实的时尚之星！"},
            {"Everyone is cheering for you!",                     "大家都在为你欢呼！"},
        })},
        {"end3_remark", textList({
            {"That was a good try!\nNext time, try this: [icon]",  "表现得不错！\n下次试试这件：[icon]"},
            {"Keep the theme in mind.\nHow about this: [icon]",    "别忘了比赛的主题哦，\n你看这件如何：[icon]"},
            {"You are getting better!\nThis would shine: [icon]\n", "你越来越厉害了！\n穿上这件更棒：[icon]"},
            {"Every star starts small.\nHere is a little tip:",    "明星都是练出来的，\n送你一个提示："},
            {"Come back and try again!\nThis one may help:",       "欢迎再来挑战！\n这件能帮到你："},
        })},
    };
    // clang-format on
}

} // namespace

void RankRemark::InitData()
{
    ConfigDataTemplate<RankRemark>::build(makeRows);
}

} // namespace vellory
