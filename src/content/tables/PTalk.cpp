/*
 * Holds what guests say when they ask for an outfit, and the shop owner's replies, each with its
 * voice and its length in seconds. guests() and ownerLines() list the lines in both languages.
 * makeRows() flattens them through fill() into parallel lists, one row for each pair of theme and
 * skin. find() spells the key of such a pair and looks it up, building the table first when the
 * language has changed. The owner's replies are stored in a single row, so they have to be read
 * from there and not from the row of the guest who is speaking.
 */
#include "content/tables/PTalk.h"

#include "content/tables/Cells.h"
#include "content/tables/Wording.h"

#include <fmt/format.h>

namespace vellory {
namespace {

// The baker speaks each English line into its voice's file, and stops at one that outlasts its seconds.
struct Line {
    // The voice is written out in full because it cannot be worked out from the row's key. The
    // dance rows use "ball", the school rows "act" and the office rows "formal", and white guests
    // have a capital: "dance_white" begins with "Ptalk:ball_White001".
    const char* voice;
    // This is the time allowed for the English recording, from 5 to 12 seconds for guests and 2 to
    // 5 for the owner. The same number is stored when the text is Chinese. A longer English
    // sentence may need a higher number here.
    int seconds;
    // Both languages stay together until fill() takes the one to show. Line breaks are set by
    // hand, up to three lines in English and two in Chinese.
    Wording wording;
};

// One entry becomes one row of the table. It holds only what guests of that theme and skin say;
// the owner's part is added in makeRows().
struct Guest {
    // A theme word and a skin word joined by "_", exactly as find() puts them together. A misspelt
    // key still builds, but no lookup reaches its lines.
    const char* key;
    // The order here becomes the order in all three lists of the row.
    std::vector<Line> lines;
};

// clang-format off
std::vector<Guest> guests()
{
    // Seven themes with three skins make 21 entries. The number of lines differs: yellow and black
    // guests have three and white guests four, except in the office theme, where it is four, four
    // and two. A random pick must therefore count the entries of the row it found. To add a line,
    // put it in the existing entry, since a second entry with the same key would be dropped when
    // the table is built.
    return {
        {"rock_yellow", {
            {"Ptalk:rock_yellow001",     6, {"I'm going to a rock show, so I'm going to need \nan awesome outfit. Can you help me?", "我要去看摇滚演出，得穿得酷酷的才行。\n你能帮帮我吗？"}},
            {"Ptalk:rock_yellow002",     6, {"I play the drums in a band!\nCan you make me look as loud as I sound?", "我是乐队的小鼓手！\n我的打扮要和鼓声一样带劲！"}},
            {"Ptalk:rock_yellow003",     6, {"I just got my first electric guitar.\nNow I need rock clothes to match!", "我有了第一把电吉他，\n就差一身摇滚装啦！"}},
        }},
        {"rock_black", {
            {"Ptalk:rock_black001",      7, {"Our band is on stage tonight!\nI want boots, studs and lots of stars.", "我们乐队今晚就要登台啦！\n靴子、铆钉、小星星，我全都想要。"}},
            {"Ptalk:rock_black002",      7, {"I wrote a rock song about my cat.\nWhat shall I wear when I sing it?", "我给我家小猫写了一首摇滚歌。\n唱的时候穿什么好呢？"}},
            {"Ptalk:rock_black003",      7, {"My big sister is taking me to a rock festival.\nPlease make me look really cool!", "姐姐要带我去摇滚音乐节，\n请把我打扮得帅气一点！"}},
        }},
        {"rock_white", {
            {"Ptalk:rock_White001",      6, {"One, two, three, four!\nDress me like a rock star, please!", "一、二、三、四！\n请把我变成摇滚明星吧！"}},
            {"Ptalk:rock_White002",     11, {"I'm a bit shy, but tomorrow I sing in a\nrock band. A bold outfit would help\nme feel brave!", "明天我要当摇滚乐队的主唱，心里有点紧张。\n穿得酷一点，我就有勇气啦！"}},
            {"Ptalk:rock_White003",      7, {"We're filming a rock video in our garage.\nHave you got something wild for me?", "我们要在车库里拍摇滚短片，\n有没有特别炫的衣服呀？"}},
            {"Ptalk:rock_White004",      7, {"Grandpa used to be a rock star.\nI want to look just as cool as he did!", "我爷爷年轻时是摇滚歌手，\n我也想和他一样酷！"}},
        }},
        {"sport_yellow", {
            {"Ptalk:sport_yellow001",    7, {"Tomorrow is sports day!\nI need something that I can run fast in.", "明天就开运动会啦！\n我想要一身跑起来飞快的衣服。"}},
            {"Ptalk:sport_yellow002",    9, {"I have my first tennis lesson today.\nCan you find me a sporty outfit?", "今天是我的第一节网球课，\n能帮我挑一套运动装吗？"}},
            {"Ptalk:sport_yellow003",    9, {"My dog and I go jogging every morning.\nWith new sports clothes, I might keep up!", "我每天早上都和小狗一起跑步。\n换上新运动服，说不定就能追上它啦！"}},
        }},
        {"sport_black", {
            {"Ptalk:sport_black001",     9, {"Guess what? I made the soccer team!\nPlease help me look like a champion.", "告诉你个好消息，我进足球队啦！\n请把我打扮得像个小冠军。"}},
            {"Ptalk:sport_black002",     7, {"I'm learning to do cartwheels.\nI need sports clothes that stretch!", "我正在学侧手翻，\n需要一身活动方便的运动服！"}},
            {"Ptalk:sport_black003",     8, {"We have a big basketball game today.\nWhat can I wear to jump really high?", "今天有一场重要的篮球赛，\n穿什么才能跳得高高的呢？"}},
        }},
        {"sport_white", {
            {"Ptalk:sport_White001",     7, {"Dad and I are going on a long bike ride.\nSomething sporty, please!", "我要和爸爸去骑自行车，\n请给我来一身运动装！"}},
            {"Ptalk:sport_White002",     6, {"Ready, set, go!\nCan you dress me for the big race?", "各就各位，预备，跑！\n我要去赛跑，穿什么好呢？"}},
            {"Ptalk:sport_White003",     5, {"I love to jump rope.\nMake me look sporty!", "我最爱跳绳了，\n让我看起来活力满满吧！"}},
            {"Ptalk:sport_White004",     6, {"Volleyball starts in an hour,\nand I have no sports clothes!", "排球训练马上就开始了，\n可我还没有运动服呢！"}},
        }},
        {"dance_yellow", {
            {"Ptalk:ball_yellow001",     9, {"I'm invited to a grand ball!\nI'd love a dress that twirls when I dance.", "我收到了舞会的邀请！\n好想要一条转起圈来像花一样的裙子。"}},
            {"Ptalk:ball_yellow002",     7, {"Tonight I will dance my first waltz.\nCan you make me sparkle?", "今晚我要第一次跳华尔兹，\n能让我闪闪发光吗？"}},
            {"Ptalk:ball_yellow003",     8, {"My best friend is having a dance party.\nI want to look like a princess!", "好朋友要办生日舞会，\n我想打扮得像公主一样！"}},
        }},
        {"dance_black", {
            {"Ptalk:ball_black001",     10, {"I dreamed that I danced in a castle,\nin a gown as bright as the moon.\nCan you make it come true?", "我梦见自己穿着月光一样的礼服在城堡里跳舞。\n你能让美梦成真吗？"}},
            {"Ptalk:ball_black002",      9, {"My aunt is getting married, and we will\ndance all night. I need something fancy!", "小姨的婚礼上有一场舞会，\n我想穿得漂漂亮亮地去跳舞！"}},
            {"Ptalk:ball_black003",      8, {"The winter ball is almost here.\nPlease find me something that glitters!", "冬日舞会就要到了，\n请帮我找一身亮晶晶的礼服吧！"}},
        }},
        {"dance_white", {
            {"Ptalk:ball_White001",      9, {"I know all the steps for the dance show.\nNow I just need a beautiful outfit!", "演出的舞步我都练熟了，\n现在只差一身美美的舞裙啦！"}},
            {"Ptalk:ball_White002",      6, {"The ball starts at eight!\nWill you be my fairy godmother?", "舞会八点就开始！\n你愿意做我的魔法仙女吗？"}},
            {"Ptalk:ball_White003",      6, {"I love to spin and twirl.\nPlease dress me for a dance!", "我最喜欢转圈圈了，\n请帮我准备舞会的打扮吧！"}},
            {"Ptalk:ball_White004",      8, {"There is a dance in the rose garden.\nI'd like to be as pretty as the flowers.", "玫瑰园里要开舞会，\n我想和花儿一样好看。"}},
        }},
        {"holiday_yellow", {
            {"Ptalk:holiday_yellow001",  8, {"Hooray, we're going to the beach!\nWhat shall I wear in the sunshine?", "太好啦，我们要去海边！\n在阳光下穿什么最合适呢？"}},
            {"Ptalk:holiday_yellow002",  9, {"I'm going to build a giant sand castle.\nCan you find me a holiday outfit?", "我要堆一座大大的沙堡，\n能帮我挑一套度假装吗？"}},
            {"Ptalk:holiday_yellow003",  9, {"We're flying to a sunny island tomorrow,\nand my suitcase is still empty!", "明天就要飞去海岛度假了，\n可我的行李箱还是空的！"}},
        }},
        {"holiday_black", {
            {"Ptalk:holiday_black001",   8, {"The summer holidays are here!\nI want something light and bright.", "暑假终于到啦！\n我想穿得又清凉又鲜艳。"}},
            {"Ptalk:holiday_black002",   9, {"We're going on a boat to see dolphins.\nPlease dress me for a day by the sea!", "我们要坐船去看海豚，\n请帮我搭一身海边的衣服吧！"}},
            {"Ptalk:holiday_black003",  10, {"My grandma lives right by the beach.\nWe'll look for shells and eat ice cream.\nWhat should I wear?", "外婆家就在海边，我们要捡贝壳、吃冰淇淋。\n你说我穿什么好？"}},
        }},
        {"holiday_white", {
            {"Ptalk:holiday_White001",   8, {"Palm trees, warm sand and blue water!\nCan you get me ready for my holiday?", "椰子树、金沙滩、蓝蓝的大海！\n快帮我准备度假的衣服吧！"}},
            {"Ptalk:holiday_White002",   9, {"We're having a picnic at the seaside.\nI'd love an outfit full of sunshine.", "我们全家要去海边野餐，\n我想要一身充满阳光的打扮。"}},
            {"Ptalk:holiday_White003",   7, {"It will be very hot on our holiday.\nHave you got something breezy?", "度假的地方可热啦，\n有没有凉快一点的衣服？"}},
            {"Ptalk:holiday_White004",   6, {"I've never seen the sea before!\nWhat do I wear to the beach?", "我还从没见过大海呢！\n去沙滩该穿什么呀？"}},
        }},
        {"school_yellow", {
            {"Ptalk:act_yellow001",      9, {"Tomorrow is my first day at a new school.\nCan you help me look neat and friendly?", "明天是我去新学校的第一天，\n能把我打扮得整洁又可爱吗？"}},
            {"Ptalk:act_yellow002",     10, {"I'm reading my poem to the whole school.\nA smart uniform would make me\nfeel so proud!", "我要在全校同学面前朗诵自己写的诗，\n穿上漂亮的校服一定很神气！"}},
            {"Ptalk:act_yellow003",      6, {"It's picture day at school!\nPlease help me look my best.", "今天学校要拍集体照，\n请把我打扮得精精神神的！"}},
        }},
        {"school_black", {
            {"Ptalk:act_black001",      10, {"I built a volcano for the science fair.\nNow I need a school outfit\nthat is just as amazing!", "我为学校的科学节做了一座小火山，\n还想配一身同样出色的校园装！"}},
            {"Ptalk:act_black002",       7, {"I grew so much this summer!\nMy school clothes are all too small.", "暑假里我长高了好多，\n原来的校服都穿不下啦。"}},
            {"Ptalk:act_black003",      10, {"My class picked me to be their leader.\nWhat should I wear to school\non such a big day?", "同学们选我当班长啦！\n上任第一天，穿什么去学校好呢？"}},
        }},
        {"school_white", {
            {"Ptalk:act_White001",       9, {"I'm in the school spelling contest.\nCan you make me look clever and tidy?", "我要参加学校的听写比赛，\n能让我看起来聪明又整齐吗？"}},
            {"Ptalk:act_White002",       8, {"Our school choir sings on Friday.\nI need a lovely uniform to wear.", "星期五学校合唱团有演出，\n我需要一套好看的校服。"}},
            {"Ptalk:act_White003",       8, {"I'm the new helper in the school library.\nWhat do you think I should wear?", "我当上学校图书馆的小助手啦。\n嘘，你说我穿什么合适？"}},
            {"Ptalk:act_White004",      10, {"I have new pencils and a new notebook.\nAll I need now is a new outfit for school!", "新铅笔、新本子都准备好了，\n就差一身上学穿的新衣服啦！"}},
        }},
        {"live_yellow", {
            {"Ptalk:live_yellow001",     6, {"It's the weekend!\nI'd like something nice and comfy.", "周末到啦！\n我想穿得舒舒服服的。"}},
            {"Ptalk:live_yellow002",     9, {"I'm baking cookies with my grandma.\nCan you find me a cozy everyday outfit?", "我要在家和奶奶一起烤饼干，\n能帮我挑一身家常的衣服吗？"}},
            {"Ptalk:live_yellow003",     8, {"We're going to feed the ducks in the park.\nSomething simple and sweet, please!", "我们要去公园喂小鸭子，\n简单又可爱的衣服就好！"}},
        }},
        {"live_black", {
            {"Ptalk:live_black001",      6, {"My friend is coming over to play.\nSomething casual, please!", "好朋友要来我家玩，\n请给我来一身休闲装！"}},
            {"Ptalk:live_black002",      9, {"Today I'll curl up with a book and my cat.\nWhat is the comfiest thing you have?", "今天我想抱着小猫窝在家里看书，\n你这儿哪件衣服最舒服呀？"}},
            {"Ptalk:live_black003",      8, {"I'm going to the market with my mom.\nI need a cute look for every day.", "我要陪妈妈去逛集市，\n想要一身平时也能穿的可爱衣服。"}},
        }},
        {"live_white", {
            {"Ptalk:live_White001",      6, {"Nothing fancy today.\nI just want to feel like me!", "今天不用太隆重，\n自在随意就最好啦！"}},
            {"Ptalk:live_White002",      8, {"I'm taking my puppy for a little walk.\nCan you pick some everyday clothes?", "我要带小狗出门散散步，\n帮我挑一身日常的衣服好吗？"}},
            {"Ptalk:live_White003",      7, {"It's movie night at our house.\nI want to be soft and cozy!", "今晚全家一起在家看电影，\n我想穿得软软的、暖暖的！"}},
            {"Ptalk:live_White004",      6, {"I spilled jam on my everyday clothes.\nMay I have some new ones?", "我平时穿的衣服沾上果酱了，\n可以换一身新的吗？"}},
        }},
        {"office_yellow", {
            {"Ptalk:formal_yellow001",  10, {"I'm visiting my mom's office tomorrow.\nI want to look as smart as she does!", "明天我要去妈妈的办公室，\n我想和她一样干练！"}},
            {"Ptalk:formal_yellow002",   6, {"I have a very important meeting.\nOne office outfit, please!", "我有一个非常重要的会议，\n请给我来一套职业装！"}},
            {"Ptalk:formal_yellow003",  12, {"One day I will run a big toy company,\nwith an office at the top of a tower.\nCan you dress me like the boss?", "长大后我要开一家玩具公司，办公室在最高的楼上。\n先把我打扮成小老板吧！"}},
            {"Ptalk:formal_yellow004",   8, {"I get to read the news on television!\nI need a smart suit, don't I?", "我要上电视播新闻啦！\n是不是该穿一身小西装呢？"}},
        }},
        {"office_black", {
            {"Ptalk:formal_black001",    7, {"It's my first day at the office.\nPlease make me look grown up!", "今天是我第一天体验上班，\n请把我打扮得像个大人！"}},
            {"Ptalk:formal_black002",    8, {"I'm the mayor for a whole day!\nWhat should I wear to my office?", "我要当一天小市长！\n去办公室该穿什么呢？"}},
            {"Ptalk:formal_black003",   10, {"I invented a robot that tidies bedrooms.\nNow I need a business outfit\nto show it to everyone!", "我发明了会收拾房间的机器人，\n开发布会得穿一身正装才行！"}},
            {"Ptalk:formal_black004",    9, {"I'm helping at the newspaper office.\nCan you dress me like a real reporter?", "我要去报社当小记者，\n能让我看起来很专业吗？"}},
        }},
        {"office_white", {
            {"Ptalk:formal_White001",    6, {"I'm going to work with my dad.\nI need smart office clothes!", "我要跟爸爸去上班，\n需要一身像样的职业装！"}},
            {"Ptalk:formal_White002",    8, {"My lemonade stand is a real business now.\nCan you find me a proper suit?", "我的柠檬水小摊生意越做越大，\n能帮我找一套正式的套装吗？"}},
        }},
    };
}

// The ten replies name no theme and no skin, so any of them can answer any guest. Keep new ones as
// general as these, because nothing here ties a reply to a request.
std::vector<Line> ownerLines()
{
    return {
        {"Ptalk:main_role001", 2, {"Of course!", "当然可以！"}},
        {"Ptalk:main_role002", 3, {"Just leave it to me!", "包在我身上！"}},
        {"Ptalk:main_role003", 4, {"You came to the right shop.\nFollow me!", "你可来对地方啦，\n跟我来吧！"}},
        {"Ptalk:main_role004", 3, {"I have a great idea!", "我有个好主意！"}},
        {"Ptalk:main_role005", 2, {"Let's go!", "这就开始吧！"}},
        {"Ptalk:main_role006", 4, {"That sounds like fun!\nLet's try some things on.", "听起来真有趣！\n快来试穿看看吧。"}},
        {"Ptalk:main_role007", 3, {"I know just the thing.", "我知道什么最适合你。"}},
        {"Ptalk:main_role008", 5, {"Don't worry. We will find\nthe perfect look together.", "别担心，\n我们一起找出最棒的搭配。"}},
        {"Ptalk:main_role009", 4, {"You are going to look wonderful!", "你一定会特别好看的！"}},
        {"Ptalk:main_role010", 3, {"I'd love to help!", "很高兴能帮到你！"}},
    };
}
// clang-format on

void fill(std::string& voices, std::string& texts, std::string& durations, const std::vector<Line>& lines)
{
    // Each pass adds one entry to all three lists, so a position stands for the same line in each.
    // For "rock_yellow" the second entries are the voice "Ptalk:rock_yellow002", the words about
    // playing the drums and the duration "6". Skipping an entry in one list would pair every later
    // line with the wrong voice or time.
    for (const Line& line : lines) {
        cells::append(voices, line.voice);
        // The wording is settled here for the language in force, while the voice above it is the
        // same for every language.
        cells::append(texts, line.wording.text());
        // The seconds are stored as text so that they can be joined like the other two lists;
        // whoever reads them has to turn them back into a number.
        cells::append(durations, std::to_string(line.seconds));
    }
}

// Turns the lists above into finished rows. It runs inside build(), so once for each language
// change and not for each lookup.
std::vector<PTalk> makeRows()
{
    std::vector<PTalk> rows;
    for (const Guest& guest : guests()) {
        // The reference is good only until the next emplace_back(), which may move the rows, so it
        // is used within this pass alone.
        PTalk& row = rows.emplace_back();
        // The key must be set before the comparison with kOwnerKey below.
        row.key = guest.key;
        fill(row.guestVoices, row.guestTexts, row.guestDurations, guest.lines);
        // Only the row under kOwnerKey receives the owner's replies; in the other rows the three
        // owner lists stay empty. The key has to be one of those in guests(), or the replies would
        // end up in no row at all.
        if (row.key == PTalk::kOwnerKey)
            fill(row.ownerVoices, row.ownerTexts, row.ownerDurations, ownerLines());
    }
    return rows;
}

} // namespace

void PTalk::InitData()
{
    // makeRows is handed over without being called, so the 70 guest lines and 10 replies are put
    // together only when build() finds the table missing or in another language.
    ConfigDataTemplate<PTalk>::build(makeRows);
}

const PTalk* PTalk::find(_eThemeType theme, _eSkinColor skin)
{
    // The rock theme and yellow skin give "rock_yellow". The skin is a whole word here, unlike the
    // single letter in the keys of Feature. Every pair of the seven themes and three skins listed
    // above has a row; any other word, such as that of a theme without guests, gives null, so the
    // result must be checked before use.
    return ConfigDataTemplate<PTalk>::Tem(fmt::format("{}_{}", themeWord(theme), skinWord(skin)));
}

} // namespace vellory
