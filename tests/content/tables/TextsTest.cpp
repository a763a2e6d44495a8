/*
 * Checks the texts, voices and quiz pictures of the content tables. The Texts fixture switches to
 * one language before a test body starts, so its tests run once in English and once in Chinese.
 * Their helpers compare what the cells hold with isChinese(): texts must be in the right script,
 * and voice files belong to English alone. The Quiz test takes no parameter and judges pictures by
 * their file names, which it turns back into themes and wardrobe items.
 */
#include "content/ContentTest.h"
#include "content/tables/Achievement.h"
#include "content/tables/AnswerTemplate.h"
#include "content/tables/Cells.h"
#include "content/tables/Clothes.h"
#include "content/tables/DressRemark.h"
#include "content/tables/DressTask.h"
#include "content/tables/PTalk.h"
#include "content/tables/Skill.h"
#include "content/tables/SoundTemplate.h"

#include <fmt/format.h>

#include <set>

namespace vellory {
namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;

class Texts : public ContentTest, public testing::WithParamInterface<int> {
protected:
    Texts() { speak(GetParam()); }

    /// A list of that many different texts, all in the language of the test.
    static void expectTexts(const std::string& cell, std::size_t count)
    {
        // The set drops duplicates, so a list of ten in which one text is repeated counts nine and
        // fails.
        const std::vector<std::string> texts = cells::items(cell);
        EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), count) << cell;
        // In UTF-8 a byte above 127 belongs to a non-ASCII character. One Chinese character is
        // enough for a Chinese text, while an English one must be pure ASCII, so even a curly
        // apostrophe fails. The parameter is unsigned because a signed char could not exceed 127.
        for (const std::string& text : texts)
            EXPECT_EQ(std::ranges::any_of(text, [](unsigned char c) { return c > 127; }), isChinese()) << text;
    }

    static void expectVoice(const std::string& key)
    {
        // The assertion leaves this helper before the row is dereferenced, and the caller goes on
        // with its next key.
        ASSERT_TRUE(Sounds::Has(key)) << key;
        // A voice keeps its row in both languages, but the row lists files in English and none in
        // Chinese.
        EXPECT_EQ(Sounds::Tem(key)->files.empty(), isChinese()) << key;
    }
};

INSTANTIATE_TEST_SUITE_P(InBothLanguages, Texts,
                         testing::Values(ConfigLanguageSetting::kEnglish, ConfigLanguageSetting::kChinese));

TEST_P(Texts, EveryGuestHasLinesWithTimesAndAllButTheRockersHaveVoices)
{
    for (const _eThemeType theme : kThemes) {
        // A theme's ten lines are spread over the rows of its three skin colours, so the rows are
        // summed before they are compared with ten.
        std::size_t lines = 0;
        for (const _eSkinColor skin : {_eSkinColor::White, _eSkinColor::Yellow, _eSkinColor::Black}) {
            const PTalk& row = *PTalk::find(theme, skin);
            const std::vector<std::string> voices = cells::items(row.guestVoices);
            // The voices set the measure: the row must hold as many texts and as many durations,
            // so that entries at the same place belong together.
            lines += voices.size();
            expectTexts(row.guestTexts, voices.size());
            EXPECT_EQ(cells::items(row.guestDurations).size(), voices.size());
            // Comparing the two conditions works both ways: the owner's row must have owner texts,
            // and a guest's row must have none.
            EXPECT_EQ(row.ownerTexts.empty(), row.key != PTalk::kOwnerKey);
            if (theme != _eThemeType::Rock)
                std::ranges::for_each(voices, expectVoice);
        }
        EXPECT_EQ(lines, 10u);
        expectTexts(DressTask::find(theme)->tasks, 10);
        expectTexts(DressTask::find(theme)->thanks, 1);
    }

    const PTalk& owner = *ConfigDataTemplate<PTalk>::Tem(PTalk::kOwnerKey);
    expectTexts(owner.ownerTexts, 10);
    // Ten numbers, one for each of the ten owner texts checked above.
    EXPECT_EQ(owner.ownerDurations, "2#3#4#3#2#4#3#5#4#3");
    std::ranges::for_each(cells::items(owner.ownerVoices), expectVoice);
}

TEST_P(Texts, EveryRemarkHasAVoice)
{
    for (int stars = 1; stars <= 5; ++stars) {
        // One to three stars have five remarks and four or five stars have six. For four stars the
        // last key is "P002:remark406".
        const int count = stars < 4 ? 5 : 6;
        expectTexts(DressRemark::find(stars)->remarks, count);
        for (int position = 1; position <= count; ++position)
            expectVoice(fmt::format("P002:remark{}0{}", stars, position));
    }
}

TEST_P(Texts, LevelTextsNameWhatTheLevelAsks)
{
    for (int number = 1; number <= Achievement::kCount; ++number) {
        const Achievement& row = *Achievement::find(number);
        expectTexts(row.levelTexts, Achievement::kLevelCount);
        // The target in the text must be the number the row itself asks for, so changing a target
        // without its text fails here.
        for (int level = 1; level <= Achievement::kLevelCount; ++level)
            EXPECT_THAT(row.textAt(level), testing::HasSubstr(std::to_string(row.targetAt(level))));
    }
    for (const GameNumber game : kCourseGames)
        expectTexts(Skill::find(game)->effectTexts, Skill::kTopLevel);
    EXPECT_THAT(cells::item(Skill::find(GameNumber::Cards)->needTexts, 4), testing::EndsWith("450"));
}

TEST_P(Texts, EveryQuizGroupShowsFourPicturesWithItsAnswerAmongThem)
{
    // Questions of all rows are gathered into one list, so that a question repeated in another row
    // is found too.
    std::string questions;
    for (int number = 1; number <= AnswerTemplate::kCount; ++number) {
        SCOPED_TRACE(number);
        const AnswerTemplate& row = *AnswerTemplate::find(number);
        cells::append(questions, row.question);
        // Options are nested: semicolons part the groups, and the default separator parts the
        // pictures in a group.
        const std::vector<std::string> groups = cells::items(row.options, ";");
        const std::vector<std::string> answers = cells::items(row.answers, ";");
        // Rows 20 and 29 have three groups, the others four.
        ASSERT_EQ(groups.size(), number == 20 || number == 29 ? 3u : 4u);
        // An assertion rather than an expectation, because the loop below indexes answers by group
        // and would read past the end of a shorter list.
        ASSERT_EQ(answers.size(), groups.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const std::vector<std::string> pictures = cells::items(groups[i]);
            // The set must still have four entries, so four pictures with one shown twice fail
            // even if the answer is there.
            EXPECT_THAT(std::set(pictures.begin(), pictures.end()),
                        testing::AllOf(testing::SizeIs(4), testing::Contains(answers[i])));
        }
    }
    expectTexts(questions, AnswerTemplate::kCount);
    EXPECT_THAT(AnswerTemplate::find(1)->answers, testing::StartsWith("game/p005_answer/answer/answer_rock01.png;"));
    EXPECT_THAT(AnswerTemplate::find(25)->answers,
                testing::EndsWith(";game/p002_dress/deposit_icon/skirt_icon/skirt_icon24.png"));
}

using Quiz = ContentTest;

/// The theme that an outfit picture ("answer_ball02.png") shows.
_eThemeType themeOfOutfit(const std::string& picture)
{
    // For "answer_ball02.png" the word starts at 7 and the length is 17 - 7 - 6 = 4, which gives
    // "ball". The name has to end in two digits and ".png", whatever the digits are.
    const std::size_t start = picture.rfind('_') + 1;
    const std::string word = picture.substr(start, picture.size() - start - std::string_view("02.png").size());
    // The projection turns each theme into its word for the comparison, yet the iterator found
    // still points at the theme.
    const auto found = std::ranges::find(kThemes, word, contestThemeWord);
    return found == kThemes.end() ? _eThemeType::None : *found;
}

/// The item that a wardrobe icon (".../shoe_icon05.png") shows.
const Clothes* itemOfIcon(const std::string& picture)
{
    // ".../shoe_icon05.png" becomes "shoe_icon05", then category "shoe" and number 5. The number
    // must have two digits; a name that ends in letters makes std::stoi throw.
    const std::size_t start = picture.rfind('/') + 1;
    const std::string name = picture.substr(start, picture.size() - start - std::string_view(".png").size());
    return Clothes::find(name.substr(0, name.find("_icon")), std::stoi(name.substr(name.size() - 2)));
}

/// The theme that looks most like another, so that a wrong picture of it could pass for right.
_eThemeType lookalikeOf(_eThemeType theme)
{
    using enum _eThemeType;
    // The pairs must be entered in both directions, since the lookup goes one way. None stands for
    // a theme without a lookalike.
    switch (theme) {
    case School: return Office;
    case Office: return School;
    case Live: return Holiday;
    case Holiday: return Live;
    default: return None;
    }
}

TEST_F(Quiz, NoWrongPictureCouldPassForTheAnswer)
{
    for (int number = 1; number <= AnswerTemplate::kCount; ++number) {
        SCOPED_TRACE(number);
        const AnswerTemplate& row = *AnswerTemplate::find(number);
        // Five rows in succession share a theme: rows 1 to 5 take the first, row 6 starts the
        // second.
        const _eThemeType theme = kThemes[(number - 1) / 5];
        const std::vector<std::string> groups = cells::items(row.options, ";");
        const std::vector<std::string> answers = cells::items(row.answers, ";");
        for (std::size_t group = 0; group < groups.size(); ++group) {
            for (const std::string& picture : cells::items(groups[group])) {
                SCOPED_TRACE(picture);
                const bool isAnswer = picture == answers[group];
                if (row.kind == AnswerTemplate::kOutfits) {
                    const _eThemeType shown = themeOfOutfit(picture);
                    if (isAnswer) {
                        EXPECT_EQ(shown, theme);
                    } else {
                        // None is among the forbidden values so that a picture whose name holds no
                        // known theme word fails instead of passing as merely different.
                        EXPECT_THAT(shown, testing::Not(testing::AnyOf(_eThemeType::None, theme, lookalikeOf(theme))));
                    }
                } else if (!isAnswer) {
                    // Outside the outfit rows the pictures are icons of single items, so the
                    // wardrobe's scores decide. A wrong item must score strictly less than the
                    // answer, as a tie would make it just as right, and its best theme must differ
                    // from the row's theme, its lookalike and the answer's best theme.
                    const Clothes& wrong = *itemOfIcon(picture);
                    const Clothes& right = *itemOfIcon(answers[group]);
                    EXPECT_LT(wrong.scoreFor(theme), right.scoreFor(theme));
                    EXPECT_THAT(wrong.bestTheme,
                                testing::Not(testing::AnyOf(theme, right.bestTheme, lookalikeOf(theme))));
                }
            }
        }
    }
}

} // namespace
} // namespace vellory
