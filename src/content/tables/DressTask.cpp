/*
 * Holds, for each of seven themes, ten wish titles and one thank-you letter. makeRows() settles
 * the wording as it builds, so the finished rows are plain strings in one language and are made
 * again after the language changes. find() reaches a row by the word for its theme, which
 * therefore has to match the key written in the table.
 */
#include "content/tables/DressTask.h"

#include "content/tables/Wording.h"

namespace vellory {
namespace {

// Both languages list their ten titles in the same order, so a position means the same title in
// either. A title added to one list needs its partner at the same place in the other. The English
// letters are broken into four short lines by hand, while the Chinese ones carry no line breaks.
std::vector<DressTask> makeRows()
{
    // Lets each entry below be written as a key and two pairs of texts. text() is called here,
    // during the build, so a row never holds both languages.
    const auto row = [](const char* key, Wording tasks, Wording thanks) {
        return DressTask{key, tasks.text(), thanks.text()};
    };
    // clang-format off
    return {
        row("rock",
            {"Rock star#Rock concert#Guitar solo#Drummer girl#Rock festival#Garage band#Lead singer#Loud and proud#Rock and roll#Cool on stage",
             "摇滚明星#摇滚演唱会#吉他高手#酷酷小鼓手#摇滚音乐节#车库乐队#乐队主唱#炫酷登场#摇滚起来#舞台酷女孩"},
            {"The crowd went wild!\nI felt like a real\nrock star up there.\nThank you so much!", "台下的掌声响极了！我觉得自己就是摇滚明星。太谢谢你啦！"}),
        row("sport",
            {"Sports day#Tennis match#Morning run#Soccer star#Gym class#Bike ride#Team captain#The big race#Basketball game#Sporty girl",
             "校运动会#网球比赛#清晨跑步#足球小将#体育课#骑车出发#球队队长#赛跑冠军#篮球比赛#运动女孩"},
            {"I ran, I jumped,\nand I won a medal!\nMy new sports clothes\nare lucky. Thank you!", "我跑得快、跳得高，还得了奖牌！这身运动服真幸运，谢谢你！"}),
        row("dance",
            {"Grand ball#First waltz#Queen of the dance#Princess party#Starlight ball#Belle of the ball#Dance show#Royal dance#Fairy tale ball#Twirl and shine",
             "盛大舞会#第一支华尔兹#舞会女王#公主派对#星光舞会#舞会焦点#舞蹈演出#皇家舞会#童话舞会#闪亮舞步"},
            {"I danced and twirled\nuntil the stars came out.\nIt was like a fairy tale.\nThank you!", "我一直跳到星星都出来了，就像走进了童话里。谢谢你！"}),
        row("holiday",
            {"Beach day#Island holiday#Summer trip#Seaside picnic#Sun and sand#Shell hunt#Boat trip#Tropical fun#Sunny holiday#Ocean breeze",
             "海滩时光#海岛度假#夏日旅行#海边野餐#阳光沙滩#捡贝壳#坐船出海#热带风情#晴朗假期#海风轻轻吹"},
            {"The sea was so blue,\nand my outfit was\njust right. I saved you\nmy prettiest shell!", "大海好蓝呀，这身衣服正合适。最漂亮的贝壳送给你！"}),
        row("school",
            {"Back to school#School photo#Class leader#School choir#Top of the class#Science fair#Library helper#New uniform#School prize day#First day of school",
             "开学啦#班级合影#小班长#校园合唱团#三好学生#校园科学节#图书馆小助手#崭新的校服#学校颁奖日#上学第一天"},
            {"My whole class loved\nmy new school look,\nand I made two\nnew friends. Thanks!", "同学们都夸我的校服好看，我还交到了两个新朋友。谢谢你！"}),
        row("live",
            {"Cozy weekend#Walk in the park#Play date#Everyday cute#Baking day#Movie night#Market morning#Casual and comfy#Lazy Sunday#A day at home",
             "惬意周末#公园散步#朋友来做客#可爱日常#烘焙时光#家庭电影夜#逛逛集市#休闲又舒服#懒懒的星期天#居家的一天"},
            {"It is so comfy that\nI want to wear it\nevery single day!\nA big hug from me.", "这身衣服太舒服了，真想天天都穿着。送你一个大大的拥抱！"}),
        row("office",
            {"Office day#Big meeting#Little boss#News reader#Job interview#Business trip#Mayor for a day#Smart suit#Star reporter#Off to work",
             "办公室的一天#重要会议#小小老板#新闻主播#参加面试#出差去#一日小市长#干练套装#王牌记者#上班去喽"},
            {"Everyone at the office\nlistened to my ideas.\nI felt so grown up!\nThank you very much.", "大家都认真听我发言，我觉得自己长大了！非常感谢你。"}),
    };
    // clang-format on
}

} // namespace

void DressTask::InitData()
{
    ConfigDataTemplate<DressTask>::build(makeRows);
}

const DressTask* DressTask::find(_eThemeType theme)
{
    // The rock theme looks for "rock". A theme whose word is not among the seven keys gives null.
    return ConfigDataTemplate<DressTask>::Tem(themeWord(theme));
}

} // namespace vellory
