/*
 * Supplies the remarks for an outfit's star rating, one row for each of one to five stars. find()
 * turns the star count into a key, and the lookup builds the rows first if the language has
 * changed since the last time. Each row holds its remarks as one joined list, from which the
 * caller picks. The list has five entries for one to three stars and six for four and five, so a
 * random pick must go by the length of the list.
 */
#include "content/tables/DressRemark.h"

#include "content/tables/Wording.h"

namespace vellory {
namespace {

// The baker speaks the English remarks: the second of "star3" is the voice "P002:remark302".
std::vector<DressRemark> makeRows()
{
    // clang-format off
    return {
        {"star1", textList({
            {"This is not quite my wish.\nShall we try this one?",     "这和我想的不太一样，\n试试这件好吗？"},
            {"Oops, what a funny mix!\nHow about this one?",           "哎呀，搭得有点好笑！\n换成这件怎么样？"},
            {"Thank you for trying!\nMaybe this would be better?",     "谢谢你这么用心！\n也许这件更合适？"},
            {"It's nice, but not for today.\nCan I try this instead?", "好看，可不适合今天。\n我能试试这件吗？"},
            {"I had another look in mind.\nSomething like this!",      "我想要的是别的风格，\n就像这件一样！"},
        })},
        {"star2", textList({
            {"That's a good start!\nNext time, try this one.",         "开头不错哦！\n下次试试这件吧。"},
            {"We're getting closer.\nWhat about this one?",            "有点接近啦，\n你看这件怎么样？"},
            {"I like some of it!\nThis would help a lot.",             "有几样我很喜欢！\n配上这件会更好。"},
            {"Not bad at all.\nI'd love to try this, too!",            "还不错呢，\n我还想试试这件！"},
            {"Something is missing.\nCould it be this one?",           "好像还少了点什么，\n会不会是这件呢？"},
        })},
        {"star3", textList({
            {"I look nice!\nThank you for your help.",                 "挺好看的！\n谢谢你帮我搭配。"},
            {"This will do very well.\nGood job!",                     "这样穿很合适，\n做得不错！"},
            {"What a fun idea!\nI like it.",                           "这个点子真有趣，\n我喜欢！"},
            {"That's pretty good!\nI'll come back soon.",              "真不错！\n我还会再来的。"},
            {"You made me smile.\nI'll wear it today!",                "看着就开心，\n今天就穿它啦！"},
        })},
        {"star4", textList({
            {"Oh, how lovely!\nIt's almost perfect.",                  "哇，真漂亮！\n差一点就满分啦。"},
            {"You have such good taste!\nI really like it.",           "你的眼光真好！\n我太喜欢了。"},
            {"I can't wait to show\nall my friends!",                  "我等不及了，\n要去给朋友们看看！"},
            {"Is that really me?\nI look great!",                      "这真的是我吗？\n也太好看了吧！"},
            {"It all goes so well together.\nThank you!",              "搭配得真协调，\n谢谢你！"},
            {"This is my favorite shop\nin the whole town!",           "全城的服装店，\n我最喜欢你这家！"},
        })},
        {"star5", textList({
            {"Wow! This is just\nwhat I wished for!",                  "哇！这正是\n我梦想中的样子！"},
            {"Perfect, from head to toe!\nYou are a star!",            "从头到脚都完美！\n你太厉害了！"},
            {"This is the best outfit\nI have ever had!",              "这是我穿过的\n最棒的一身衣服！"},
            {"It's like magic!\nI love every bit of it!",              "简直像变魔法！\n每一样我都好喜欢！"},
            {"I'm so happy,\nI could jump for joy!",                   "我太开心了，\n都想跳起来啦！"},
            {"Five shiny stars for you!\nYou are the best!",           "五颗星星都给你！\n你是最棒的！"},
        })},
    };
    // clang-format on
}

} // namespace

void DressRemark::InitData()
{
    // makeRows is passed uncalled, so a lookup in an already built table costs only a comparison
    // of language names. The voice numbers follow the star count and the position in the list, as
    // in 302 for the second remark of "star3", so a remark that is moved or inserted no longer
    // matches its recording.
    ConfigDataTemplate<DressRemark>::build(makeRows);
}

const DressRemark* DressRemark::find(int stars)
{
    // Three stars give "star3". The count is not clamped, so 0 or 6 finds no row and returns null,
    // which the caller has to check.
    return ConfigDataTemplate<DressRemark>::Tem("star" + std::to_string(stars));
}

} // namespace vellory
