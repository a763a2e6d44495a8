/*
 * Lists the sounds, tying each key to its file or files, its volume and whether it loops. Three
 * small builders give a row its kind: looped sets the loop flag, effect leaves it alone, and voice
 * passes through effect but drops the file in Chinese. makeRows collects the rows, and InitData
 * hands that function to ConfigDataTemplate. Because voice asks for the language while a row is
 * being made, the language has to be settled before the table is built.
 */
#include "content/tables/SoundTemplate.h"

namespace vellory {
namespace {

// The files argument may name several files joined by ":", so a path itself can't contain a colon.
// "P008:8001" names six this way, in two adjacent literals that C++ joins into one string. The
// colon that ends the first literal matters: without it the third and fourth path would run
// together into one. The colon inside a key has another role; it sets a prefix such as "P008"
// apart from the rest of the name.
SoundTemplate effect(const char* key, const char* files, float volume = 1)
{
    // C++ wants designated initializers in the order in which the fields are declared, so key,
    // files, loop and volume can't change places in the struct unless these builders change too.
    // loop is not named here and keeps the value the struct gives it by default. The volume is 1
    // unless a row says otherwise: "Common:click" passes 0.5 and "Common:menu" 0.6, while
    // "Common:button" relies on the default.
    return {.key = key, .files = files, .volume = volume};
}

// Eight rows come from here: the six "BGM" tracks, "P002:2004" and "P005:5006". Nothing else in
// the table sets the loop flag, so a sound that must repeat has to be built with this function.
// Its parameters have the same types as those of effect, so using one name in place of the other
// still compiles, and the only difference is whether the sound repeats. That makes a wrong choice
// easy to miss when a row is copied.
SoundTemplate looped(const char* key, const char* file, float volume = 1)
{
    // Looping and volume belong to the row, not to the file, so another key could use the same
    // file once and at another loudness. Music that should stay in the background is turned down
    // in its own row: "BGM:bg002" has 0.7 and "BGM:bg005" 0.6, while the other four "BGM" tracks
    // keep the full 1.
    return {.key = key, .files = file, .loop = true, .volume = volume};
}

// The voices speak English only, so in Chinese their rows stay silent.
SoundTemplate voice(const char* key, const char* file, float volume = 1)
{
    // Only the path depends on the language. Key and volume stay the same, so a voice has its row
    // in both languages and can be looked up without asking which one is set. The question is put
    // once for each row, while it is made; a row already stored keeps its answer when the language
    // changes later, until the table is built again. The baker is bound by this too: rows made in
    // Chinese name no voice files, so its list is complete only when isChinese() is false.
    return effect(key, isChinese() ? "" : file, volume);
}

// The baker reads these rows to learn which files to make.
std::vector<SoundTemplate> makeRows()
{
    // clang-format off
    return {
        effect("Common:button",           "sound/button.mp3"),
        effect("Common:camera",           "sound/camera.mp3"),
        effect("Common:close",            "sound/close.mp3"),
        effect("Common:popup",            "sound/popup.mp3"),
        effect("Common:menu",             "sound/Common_menu.mp3", 0.6f),
        effect("Common:click",            "sound/Common_click.mp3", 0.5f),
        effect("Common:change",           "sound/Common_change.mp3"),
        effect("Common:getheart",         "sound/Common_getheart.mp3", 0.6f),
        effect("Common:opengift",         "sound/Common_opengift.mp3"),
        effect("Common:medal",            "sound/Common_medal.mp3"),
        effect("Common:turnpaper",        "sound/Common_turnpaper.mp3"),
        effect("Common:star",             "sound/Common_star.mp3"),
        effect("Common:SFX",              "sound/Common_SFX.mp3"),
        effect("Common:tiara",            "sound/Common_tiara.mp3"),

        looped("BGM:bg001",               "sound/BGM_bg001.mp3"),
        looped("BGM:bg002",               "sound/BGM_bg002.mp3", 0.7f),
        looped("BGM:bg003",               "sound/BGM_bg003.mp3"),
        looped("BGM:bg004",               "sound/BGM_bg004.mp3"),
        looped("BGM:bg005",               "sound/BGM_bg005.mp3", 0.6f),
        looped("BGM:bg006",               "sound/BGM_bg006.mp3"),

        voice("Ptalk:sport_yellow001",    "sound/sport_001.mp3"),
        voice("Ptalk:sport_yellow002",    "sound/sport_002.mp3"),
        voice("Ptalk:sport_yellow003",    "sound/sport_003.mp3"),
        voice("Ptalk:sport_black001",     "sound/sport_004.mp3"),
        voice("Ptalk:sport_black002",     "sound/sport_005.mp3"),
        voice("Ptalk:sport_black003",     "sound/sport_006.mp3"),
        voice("Ptalk:sport_White001",     "sound/sport_007.mp3"),
        voice("Ptalk:sport_White002",     "sound/sport_008.mp3"),
        voice("Ptalk:sport_White003",     "sound/sport_009.mp3"),
        voice("Ptalk:sport_White004",     "sound/sport_010.mp3"),
        voice("Ptalk:ball_yellow001",     "sound/ball_001.mp3"),
        voice("Ptalk:ball_yellow002",     "sound/ball_002.mp3"),
        voice("Ptalk:ball_yellow003",     "sound/ball_003.mp3"),
        voice("Ptalk:ball_black001",      "sound/ball_004.mp3"),
        voice("Ptalk:ball_black002",      "sound/ball_005.mp3"),
        voice("Ptalk:ball_black003",      "sound/ball_006.mp3"),
        voice("Ptalk:ball_White001",      "sound/ball_007.mp3"),
        voice("Ptalk:ball_White002",      "sound/ball_008.mp3"),
        voice("Ptalk:ball_White003",      "sound/ball_009.mp3"),
        voice("Ptalk:ball_White004",      "sound/ball_010.mp3"),
        voice("Ptalk:holiday_yellow001",  "sound/holiday_001.mp3"),
        voice("Ptalk:holiday_yellow002",  "sound/holiday_002.mp3"),
        voice("Ptalk:holiday_yellow003",  "sound/holiday_003.mp3"),
        voice("Ptalk:holiday_black001",   "sound/holiday_004.mp3"),
        voice("Ptalk:holiday_black002",   "sound/holiday_005.mp3"),
        voice("Ptalk:holiday_black003",   "sound/holiday_006.mp3"),
        voice("Ptalk:holiday_White001",   "sound/holiday_007.mp3"),
        voice("Ptalk:holiday_White002",   "sound/holiday_008.mp3"),
        voice("Ptalk:holiday_White003",   "sound/holiday_009.mp3"),
        voice("Ptalk:holiday_White004",   "sound/holiday_010.mp3"),
        voice("Ptalk:act_yellow001",      "sound/act_001.mp3"),
        voice("Ptalk:act_yellow002",      "sound/act_002.mp3"),
        voice("Ptalk:act_yellow003",      "sound/act_003.mp3"),
        voice("Ptalk:act_black001",       "sound/act_004.mp3"),
        voice("Ptalk:act_black002",       "sound/act_005.mp3"),
        voice("Ptalk:act_black003",       "sound/act_006.mp3"),
        voice("Ptalk:act_White001",       "sound/act_007.mp3"),
        voice("Ptalk:act_White002",       "sound/act_008.mp3"),
        voice("Ptalk:act_White003",       "sound/act_009.mp3"),
        voice("Ptalk:act_White004",       "sound/act_010.mp3"),
        voice("Ptalk:live_yellow001",     "sound/live_001.mp3"),
        voice("Ptalk:live_yellow002",     "sound/live_002.mp3"),
        voice("Ptalk:live_yellow003",     "sound/live_003.mp3"),
        voice("Ptalk:live_black001",      "sound/live_004.mp3"),
        voice("Ptalk:live_black002",      "sound/live_005.mp3"),
        voice("Ptalk:live_black003",      "sound/live_006.mp3"),
        voice("Ptalk:live_White001",      "sound/live_007.mp3"),
        voice("Ptalk:live_White002",      "sound/live_008.mp3"),
        voice("Ptalk:live_White003",      "sound/live_009.mp3"),
        voice("Ptalk:live_White004",      "sound/live_010.mp3"),
        voice("Ptalk:formal_yellow001",   "sound/formal_001.mp3"),
        voice("Ptalk:formal_yellow002",   "sound/formal_002.mp3"),
        voice("Ptalk:formal_yellow003",   "sound/formal_003.mp3"),
        voice("Ptalk:formal_yellow004",   "sound/formal_004.mp3"),
        voice("Ptalk:formal_black001",    "sound/formal_005.mp3"),
        voice("Ptalk:formal_black002",    "sound/formal_006.mp3"),
        voice("Ptalk:formal_black003",    "sound/formal_007.mp3"),
        voice("Ptalk:formal_black004",    "sound/formal_008.mp3"),
        voice("Ptalk:formal_White001",    "sound/formal_009.mp3"),
        voice("Ptalk:formal_White002",    "sound/formal_010.mp3"),
        voice("Ptalk:main_role001",       "sound/main_role001.mp3"),
        voice("Ptalk:main_role002",       "sound/main_role002.mp3"),
        voice("Ptalk:main_role003",       "sound/main_role003.mp3"),
        voice("Ptalk:main_role004",       "sound/main_role004.mp3"),
        voice("Ptalk:main_role005",       "sound/main_role005.mp3"),
        voice("Ptalk:main_role006",       "sound/main_role006.mp3"),
        voice("Ptalk:main_role007",       "sound/main_role007.mp3"),
        voice("Ptalk:main_role008",       "sound/main_role008.mp3"),
        voice("Ptalk:main_role009",       "sound/main_role009.mp3"),
        voice("Ptalk:main_role010",       "sound/main_role010.mp3"),

        voice("welcome:title",            "sound/comment806.mp3"),
        voice("welcome:open001",          "sound/main_role011.mp3"),
        voice("welcome:open002",          "sound/main_role012.mp3"),
        voice("welcome:open003",          "sound/main_role013.mp3"),
        voice("welcome:open004",          "sound/stylist_001.mp3"),
        voice("welcome:open005",          "sound/stylist_002.mp3"),
        voice("welcome:open006",          "sound/main_role014.mp3"),

        voice("P001:main_laugh",          "sound/main_role015.mp3"),
        voice("P001:system001",           "sound/comment801.mp3"),
        voice("P001:system002",           "sound/comment802.mp3"),
        voice("P001:system003",           "sound/comment803.mp3"),
        voice("P001:system004",           "sound/comment804.mp3"),
        voice("P001:system005",           "sound/comment805.mp3"),
        effect("P001:1001",               "sound/P001_1001.mp3"),
        effect("P001:1003",               "sound/P001_1003.mp3", 0.6f),
        effect("P001:1004",               "sound/P002_2002.mp3"),
        effect("P001:1005",               "sound/P001_1005.mp3"),
        effect("P001:1006",               "sound/P001_1006.mp3"),
        effect("P001:1007",               "sound/P001_1007.mp3"),
        effect("P001:1009",               "sound/P001_1009.mp3"),

        voice("P002:remark101",           "sound/comment101.mp3"),
        voice("P002:remark102",           "sound/comment102.mp3"),
        voice("P002:remark103",           "sound/comment103.mp3"),
        voice("P002:remark104",           "sound/comment104.mp3"),
        voice("P002:remark105",           "sound/comment105.mp3"),
        voice("P002:remark201",           "sound/comment201.mp3"),
        voice("P002:remark202",           "sound/comment202.mp3"),
        voice("P002:remark203",           "sound/comment203.mp3"),
        voice("P002:remark204",           "sound/comment204.mp3"),
        voice("P002:remark205",           "sound/comment205.mp3"),
        voice("P002:remark301",           "sound/comment301.mp3"),
        voice("P002:remark302",           "sound/comment302.mp3"),
        voice("P002:remark303",           "sound/comment303.mp3"),
        voice("P002:remark304",           "sound/comment304.mp3"),
        voice("P002:remark305",           "sound/comment305.mp3"),
        voice("P002:remark401",           "sound/comment401.mp3"),
        voice("P002:remark402",           "sound/comment402.mp3"),
        voice("P002:remark403",           "sound/comment403.mp3"),
        voice("P002:remark404",           "sound/comment404.mp3"),
        voice("P002:remark405",           "sound/comment405.mp3"),
        voice("P002:remark406",           "sound/comment406.mp3"),
        voice("P002:remark501",           "sound/comment501.mp3"),
        voice("P002:remark502",           "sound/comment502.mp3"),
        voice("P002:remark503",           "sound/comment503.mp3"),
        voice("P002:remark504",           "sound/comment504.mp3"),
        voice("P002:remark505",           "sound/comment505.mp3"),
        voice("P002:remark506",           "sound/comment506.mp3"),
        effect("P002:2001",               "sound/P001_1007.mp3"),
        effect("P002:2002",               "sound/P002_2002.mp3"),
        effect("P002:2003",               "sound/P001_1006.mp3"),
        looped("P002:2004",               "sound/P002_2004.mp3"),
        effect("P002:2005",               "sound/P001_1009.mp3"),

        voice("P003:match001",            "sound/comment601.mp3"),
        voice("P003:match002",            "sound/comment602.mp3", 0.0f),
        voice("P003:match003",            "sound/comment603.mp3", 0.0f),
        voice("P003:match004",            "sound/comment604.mp3", 0.0f),
        voice("P003:match005",            "sound/comment605.mp3", 0.0f),
        voice("P003:match006",            "sound/comment701.mp3"),
        voice("P003:match007",            "sound/comment702.mp3", 0.0f),
        voice("P003:match008",            "sound/comment703.mp3", 0.0f),
        voice("P003:match009",            "sound/comment704.mp3", 0.0f),
        voice("P003:match010",            "sound/comment705.mp3", 0.0f),
        effect("P003:3001",               "sound/P003_3001.mp3"),
        effect("P003:3002",               "sound/P003_3002.mp3"),
        effect("P003:3003",               "sound/P003_3003.mp3"),
        effect("P003:3004",               "sound/P001_1009.mp3"),

        effect("P004:4001",               "sound/P004_4001.mp3"),
        effect("P004:4002",               "sound/P004_4002.mp3"),

        effect("P005:5001",               "sound/P005_5001.mp3"),
        effect("P005:5002",               "sound/P005_5002.mp3"),
        effect("P005:5003",               "sound/P005_5003.mp3"),
        effect("P005:5004",               "sound/P005_5004.mp3"),
        effect("P005:5005",               "sound/P005_5005.mp3"),
        looped("P005:5006",               "sound/P005_5006.mp3"),
        effect("P005:5007",               "sound/P005_5007.mp3"),

        effect("P006:6001",               "sound/P006_6001.mp3"),
        effect("P006:6002",               "sound/P006_6002.mp3"),
        effect("P006:6003",               "sound/P006_6003.mp3"),
        effect("P006:6004",               "sound/P005_5004.mp3"),
        effect("P006:6005",               "sound/P005_5005.mp3"),
        effect("P006:6007",               "sound/P005_5007.mp3"),

        effect("P007:7001",               "sound/P007_7001.mp3"),
        effect("P007:7002",               "sound/P007_7002.mp3"),
        effect("P007:7003",               "sound/P007_7003.mp3"),
        effect("P007:7004",               "sound/P007_7004.mp3"),
        effect("P007:7005",               "sound/P005_5004.mp3"),
        effect("P007:7006",               "sound/P005_5005.mp3"),
        effect("P007:7008",               "sound/P005_5007.mp3"),

        effect("P008:8001",               "sound/P008_8001_1.mp3:sound/P008_8001_2.mp3:sound/P008_8001_3.mp3:"
                                          "sound/P008_8001_4.mp3:sound/P008_8001_5.mp3:sound/P008_8001_6.mp3"),
        effect("P008:8002",               "sound/P008_8002.mp3"),
        effect("P008:8003",               "sound/P005_5004.mp3"),
        effect("P008:8004",               "sound/P005_5005.mp3"),
        effect("P008:8006",               "sound/P005_5007.mp3"),

        effect("P009:9001",               "sound/P009_9001.mp3"),
        effect("P009:9002",               "sound/P009_9002.mp3"),

        effect("P010:10002",              "sound/P010_10002.mp3"),
    };
    // clang-format on
}

} // namespace

void SoundTemplate::InitData()
{
    // makeRows is passed as a function and not called here, so the language is read when build
    // runs it, not when this argument is written down. A new sound needs only a row in makeRows,
    // made by the builder that fits: voice if it is English speech, looped if it repeats, effect
    // for the rest. Speech entered through effect would keep its file in Chinese as well.
    ConfigDataTemplate<SoundTemplate>::build(makeRows);
}

} // namespace vellory
