/*
 * Expands short picture names into the rows of the picture quiz. Each question is written with
 * names such as rock01 or shoe14, and on the way into the table these become full file paths,
 * packed into two parallel lists: the choices of each group and the right choice of each group.
 * Nothing but its place marks the right picture, so it has to stand first in its group. InitData
 * hands the rows to the store that find reads, so it belongs before the first lookup. The clothes
 * table need not be filled for this, because only its path pattern is used.
 */
#include "content/tables/AnswerTemplate.h"

#include "content/tables/Cells.h"
#include "content/tables/Clothes.h"
#include "content/tables/Wording.h"

namespace vellory {
namespace {

// The two kinds of question draw on different picture folders. An outfit name goes into the file
// name whole, while an icon name has to be taken apart first, because the clothes path wants the
// category and the number separately. The result is a path in both cases; the file itself is not
// looked for here.
std::string picturePath(const std::string& name, AnswerTemplate::Kind kind)
{
    // "rock01" becomes "game/p005_answer/answer/answer_rock01.png", so the digits stay text and
    // keep their leading zero.
    if (kind == AnswerTemplate::kOutfits)
        return "game/p005_answer/answer/answer_" + name + ".png";
    // The number is taken to be the last two characters, whatever the length of the category:
    // "shoe14" has 6 characters and splits at 4 into "shoe" and "14", "clothes07" has 9 and splits
    // at 7. An icon name therefore needs exactly two digits at its end; "shoe5" would be cut into
    // "sho" and "e5", which std::stoi rejects with an exception.
    const std::size_t digits = name.size() - 2;
    // std::stoi reads base ten, so the "08" of "shoe08" gives 8 and is not taken for an octal
    // number. iconPath pads the 8 back to "08" when it writes the file name.
    return Clothes::iconPath(name.substr(0, digits), std::stoi(name.substr(digits)));
}

/// `groups` names four pictures between semicolons, the right one first.
AnswerTemplate row(const char* key, Wording question, const char* groups, AnswerTemplate::Kind kind)
{
    // Both lists grow by one entry in each turn of the loop, so entry n of the answers always
    // belongs to group n of the options.
    std::vector<std::string> options;
    std::vector<std::string> answers;
    // The number of groups is not fixed: question 1 has four and question 20 has three. Code that
    // goes through a question has to take the count from the list.
    for (const std::string& group : cells::items(groups, ";")) {
        // The groups are written with a space after each semicolon, and that space is cut off
        // before the split, so that the first item is a picture name and not an empty string. A
        // group needs at least one name: with nothing but spaces find_first_not_of gives npos, and
        // substr then throws std::out_of_range.
        std::vector<std::string> pictures = cells::items(group.substr(group.find_first_not_of(' ')), " ");
        // The names are replaced in place through the reference, so the joined options and the
        // answer below both see the finished paths.
        for (std::string& picture : pictures)
            picture = picturePath(picture, kind);
        // The written order is kept, so the right picture is still the first of its group in the
        // stored options. Nothing here mixes them.
        options.push_back(cells::join(pictures));
        // Taken after the names have become paths, so the answer is character for character the
        // same as its entry in the options and the two can be compared as strings. Answers may
        // repeat within a question: all four groups of question 19 have shoe05 as the right
        // picture. An answer must therefore be matched by the position of its group, not by
        // searching the whole list.
        answers.push_back(pictures.front());
    }
    // The values fill the struct in the order of its members. Options and answers are both
    // strings, so swapping them would still compile. The question is stored as the text that
    // text() gives at this moment, and the row does not keep the Wording to ask again later.
    return {key, question.text(), cells::join(options, ";"), cells::join(answers, ";"), kind};
}

// The kind is set for the whole question, so all its groups are expanded by the same path rule and
// a question cannot mix outfits with single icons.
AnswerTemplate outfits(const char* key, Wording question, const char* groups)
{
    return row(key, question, groups, AnswerTemplate::kOutfits);
}

// Categories may still differ within such a question, since each name carries its own: question 25
// has trousers in two groups and skirts in the other two.
AnswerTemplate icons(const char* key, Wording question, const char* groups)
{
    return row(key, question, groups, AnswerTemplate::kIcons);
}

// The wrong pictures never come from a neighbouring theme (school beside office, everyday beside holiday),
// so that a child who knows the styles finds exactly one answer.
std::vector<AnswerTemplate> makeRows()
{
    // clang-format off
    return {
        // Rock
        outfits("1", {"Which of the following is the most rock-style?", "下面哪一套最有摇滚范儿？"},
                "rock01 ol03 ball01 holiday01; rock02 act02 holiday02 sport04; rock03 sport02 act02 ball02; rock04 sport01 act01 holiday02"),
        outfits("2", {"Which outfit would a rock band's drummer wear?", "摇滚乐队的鼓手会穿哪一套？"},
                "rock01 sport01 ol03 ball04; rock02 sport04 act04 holiday04; rock03 ball01 holiday02 ol04; rock04 ball04 holiday03 act04"),
        outfits("3", {"What would you wear to play the electric guitar?", "上台弹电吉他，穿哪一套最酷？"},
                "rock01 sport03 act04 holiday02; rock02 holiday02 ol03 ball01; rock03 ball01 holiday01 sport04; rock04 act01 ol04 ball02"),
        outfits("4", {"Who is ready for a loud rock concert?", "谁已经准备好去摇滚演唱会啦？"},
                "rock01 ol04 holiday01 ball01; rock02 sport03 ol03 ball02; rock03 ol01 holiday01 sport01; rock04 ball03 act02 sport01"),
        icons("5", {"Which shoes would a rock star pick?", "摇滚明星会选哪一双鞋？"},
                "shoe14 shoe07 shoe11 shoe05; shoe15 shoe09 shoe12 shoe05; shoe14 shoe08 shoe05 shoe12; shoe15 shoe08 shoe12 shoe05"),

        // Sport
        outfits("6", {"Which outfit is best for sports day?", "参加运动会穿哪一套最合适？"},
                "sport01 ol01 ball03 holiday04; sport02 rock03 holiday04 ball01; sport03 ol03 rock03 holiday04; sport04 rock02 holiday03 ball02"),
        outfits("7", {"Who is dressed to run, jump and play ball?", "谁的打扮最适合跑跑跳跳去打球？"},
                "sport01 rock03 ball04 holiday01; sport02 ol03 rock02 holiday03; sport03 ball04 holiday01 ol01; sport04 rock04 ball02 ol01"),
        outfits("8", {"What would you wear to train with your team?", "和队友一起训练，该穿哪一套？"},
                "sport01 rock04 holiday03 ol02; sport02 ol03 holiday02 rock03; sport03 rock03 holiday02 ol04; sport04 rock04 holiday03 ball04"),
        icons("9", {"Which shoes are made for sports?", "哪一双是运动鞋？"},
                "shoe10 shoe07 shoe17 shoe04; shoe11 shoe06 shoe18 shoe08; shoe12 shoe18 shoe05 shoe09; shoe11 shoe16 shoe07 shoe06"),
        icons("10", {"Which of these would you wear in the gym?", "上体育课应该穿哪一件？"},
                "pants11 pants16 pants07 pants15; pants12 pants15 pants07 pants16; pants10 pants18 pants08 pants13; pants11 pants13 pants09 pants16"),

        // Dance
        outfits("11", {"Which outfit is right for a grand ball?", "参加盛大的舞会，该穿哪一套？"},
                "ball01 act04 ol01 holiday03; ball02 ol01 live02 sport02; ball03 act04 ol04 sport01; ball04 act04 ol01 holiday04"),
        outfits("12", {"What would a princess wear to dance a waltz?", "公主跳华尔兹时会穿哪一套？"},
                "ball01 act02 sport01 holiday01; ball02 sport01 live01 ol04; ball03 act01 ol03 holiday04; ball04 holiday03 act02 ol03"),
        outfits("13", {"Who is going to a dance at the palace?", "谁要去王宫里参加舞会？"},
                "ball01 holiday01 sport04 live01; ball02 live03 ol04 sport04; ball03 sport03 holiday04 live03; ball04 holiday01 live02 ol02"),
        outfits("14", {"Which outfit would shine in a ballroom?", "哪一套在舞池里最闪亮？"},
                "ball01 live01 act04 holiday02; ball02 holiday03 ol03 sport03; ball03 sport01 holiday04 act01; ball04 act01 sport04 live02"),
        icons("15", {"Which shoes would go best with a party dress?", "哪一双鞋和舞会裙子最相配？"},
                "shoe08 shoe12 shoe13 shoe06; shoe09 shoe10 shoe14 shoe04; shoe03 shoe12 shoe05 shoe15; shoe19 shoe15 shoe12 shoe05"),

        // Holiday
        outfits("16", {"Which outfit is best for a day at the beach?", "去海滩玩，穿哪一套最合适？"},
                "holiday01 act01 ol03 rock02; holiday02 ol02 ball04 rock04; holiday03 rock03 act04 ball01; holiday04 ball04 rock02 ol04"),
        outfits("17", {"Who is off to a sunny island?", "谁要去阳光海岛度假？"},
                "holiday01 ball02 ol02 act01; holiday02 ball04 rock02 act02; holiday03 rock03 ol02 ball03; holiday04 ball02 rock03 act01"),
        icons("18", {"Which light layer suits a summer holiday?", "夏天去度假，披哪一件最轻便好看？"},
                "coat04 coat16 coat10 coat15; coat06 coat17 coat13 coat11; coat03 coat11 coat18 coat15; coat04 coat12 coat13 coat17"),
        icons("19", {"Which shoes are best on warm sand?", "走在暖暖的沙滩上，穿哪一双最好？"},
                "shoe05 shoe13 shoe18 shoe12; shoe05 shoe13 shoe10 shoe17; shoe05 shoe17 shoe13 shoe19; shoe05 shoe19 shoe15 shoe16"),
        icons("20", {"Which dress would you pack for the seaside?", "去海边度假，该带上哪条裙子？"},
                "skirt06 skirt20 skirt08 skirt17; skirt06 skirt08 skirt22 skirt17; skirt06 skirt25 skirt16 skirt09"),

        // School
        outfits("21", {"Which outfit is a school uniform?", "哪一套是校服？"},
                "act01 holiday02 ball03 rock01; act02 ball01 rock04 holiday03; act03 rock04 ball03 holiday03; act04 rock04 ball03 holiday01"),
        outfits("22", {"Who is ready for her first day of school?", "谁已经准备好去上学啦？"},
                "act01 holiday02 ball02 rock03; act02 holiday01 ball02 rock03; act03 holiday02 ball04 rock04; act04 ball01 rock02 holiday04"),
        outfits("23", {"What would you wear for the class photo?", "拍班级合影应该穿哪一套？"},
                "act01 ball03 rock04 holiday01; act02 rock03 holiday02 ball03; act03 ball01 holiday03 rock04; act04 rock01 holiday01 ball01"),
        outfits("24", {"Which outfit belongs in the classroom?", "在教室里上课，穿哪一套最合适？"},
                "act01 rock04 holiday02 ball02; act02 ball02 rock02 holiday03; act03 ball04 holiday04 rock04; act04 ball03 holiday04 rock01"),
        icons("25", {"Which of these is part of a school uniform?", "哪一件是上学穿的校服？"},
                "pants19 pants04 pants15 pants07; pants21 pants07 pants13 pants06; skirt22 skirt16 skirt07 skirt10; skirt24 skirt06 skirt16 skirt12"),

        // Everyday
        outfits("26", {"Which outfit is best for a cozy day at home?", "舒舒服服待在家，穿哪一套最好？"},
                "live01 rock02 ol01 ball04; live02 ol03 rock03 ball03; live03 ol01 rock01 ball03; live04 rock04 ol02 ball04"),
        outfits("27", {"What would you wear to feed the ducks in the park?", "去公园喂小鸭子，该穿哪一套？"},
                "live01 ball04 rock01 ol02; live02 ol04 rock04 ball01; live03 ol04 ball03 rock01; live04 ball04 ol02 rock04"),
        outfits("28", {"Who is wearing comfy everyday clothes?", "谁穿的是舒适的日常服装？"},
                "live01 rock03 ball04 ol03; live02 ol01 ball02 rock03; live03 ball02 rock02 ol02; live04 rock02 ol01 ball02"),
        icons("29", {"Which top is best for playing in the garden?", "在花园里玩耍，穿哪件上衣最合适？"},
                "clothes01 clothes17 clothes15 clothes07; clothes04 clothes18 clothes08 clothes15; clothes06 clothes15 clothes16 clothes09"),
        icons("30", {"Which one is the comfiest for a lazy day?", "悠闲的休息日，穿哪一件最舒服？"},
                "coat06 coat07 coat16 coat14; coat03 coat08 coat18 coat13; coat06 coat09 coat17 coat14; coat05 coat07 coat15 coat17"),

        // Office
        outfits("31", {"Which outfit is right for the office?", "去办公室上班，该穿哪一套？"},
                "ol01 sport03 holiday01 rock01; ol02 ball01 sport01 rock01; ol03 sport04 ball01 rock02; ol04 rock03 sport04 holiday03"),
        outfits("32", {"Who is on her way to a business meeting?", "谁正要去公司开会？"},
                "ol01 sport04 holiday01 rock03; ol02 holiday04 ball03 sport04; ol03 holiday03 rock02 ball03; ol04 ball04 holiday04 sport03"),
        outfits("33", {"What would you wear to read the news on TV?", "上电视播新闻，应该穿哪一套？"},
                "ol01 rock04 sport01 holiday02; ol02 holiday04 rock01 sport01; ol03 rock01 sport04 ball04; ol04 rock01 holiday02 sport04"),
        icons("34", {"Which jacket would the boss wear to work?", "经理上班会穿哪一件外套？"},
                "coat16 coat13 coat11 coat04; coat17 coat06 coat13 coat10; coat18 coat04 coat13 coat11; coat17 coat15 coat06 coat11"),
        icons("35", {"Which shoes go best with a smart suit?", "哪一双鞋和职业套装最相配？"},
                "shoe18 shoe04 shoe12 shoe13; shoe17 shoe10 shoe04 shoe14; shoe16 shoe11 shoe04 shoe15; shoe07 shoe06 shoe12 shoe14"),
    };
    // clang-format on
}

} // namespace

void AnswerTemplate::InitData()
{
    // makeRows is passed as a function, not called here. A new question needs a row there with the
    // next number as its key, and kCount in the header raised to match, since the constant is not
    // worked out from the rows.
    ConfigDataTemplate<AnswerTemplate>::build(makeRows);
}

// Questions are numbered from 1 to kCount, without gaps in the rows above.
const AnswerTemplate* AnswerTemplate::find(int number)
{
    // The keys are plain decimal text, and std::to_string writes no leading zeros, so 7 looks for
    // "7". A row with the key "07" would not be found by this call.
    return ConfigDataTemplate<AnswerTemplate>::Tem(std::to_string(number));
}

} // namespace vellory
