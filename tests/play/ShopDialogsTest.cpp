/*
 * Opens the shop's dialogs for achievements (P004), diary (P009) and courses (P010) through
 * simulated taps and compares what they draw with the profile. The helpers prepare progress
 * straight in the UserInfo singleton, and DialogsPlayer then opens, operates and closes the
 * dialogs within a running shop. Where a case calls play() twice, the second run starts from what
 * the first one left saved, so it checks what lasts beyond the session. Progress therefore has to
 * be set before the shop or dialog that shows it is entered.
 */
#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "engine/app/Director.h"
#include "engine/files/Settings.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/documents/RQLayerJson.h"
#include "play/support/DialogsPlayer.h"
#include "play/support/PlayTest.h"
#include "shell/ModalDialog.h"
#include "shop/dialogs/P004.h"
#include "shop/dialogs/P009.h"
#include "shop/dialogs/P010.h"

namespace vellory {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using ShopDialogs = PlayTest;
using ShopDialogsOnDevice = DevicePlayTest;
VELLORY_ON_EVERY_DEVICE(ShopDialogsOnDevice);

UserInfo& profile()
{
    return *UserInfo::getInstance();
}

// The shop is entered before the wrapper is made, so a caller can open a dialog on the result at
// once. Calling it again during a run brings the player back to a fresh shop.
DialogsPlayer enterShop(Player& player)
{
    ShopPlayer(player).enter();
    return DialogsPlayer(player);
}

// The dialog has to exist in the scene even when the answer is false, because the lookup is
// dereferenced. A closed dialog is still found and merely reports that it isn't showing.
template <class Dialog>
bool isOpen()
{
    return Player::findOfClass<Dialog>()->getDialog().isShowing();
}

/// By way of its dialog, since the shop has nodes of the same names.
template <class Dialog>
Node& part(std::string_view name)
{
    return *Player::findOfClass<Dialog>()->getDocument().getSubNode(name);
}

// Gives the picture's path. Callers compare its ending, which leaves the folder out of the
// expectation.
std::string pictureNamed(std::string_view name)
{
    return pictureOf(Player::require(name));
}

// The cast is to a reference, so a node that isn't a ProgressTimer throws std::bad_cast instead of
// passing for an empty bar.
float percentOf(std::string_view bar)
{
    return dynamic_cast<ProgressTimer&>(Player::require(bar)).getPercentage();
}

// Counts exact matches of the whole text. Nodes of other kinds give a null label and drop out.
std::size_t countLabels(std::string_view text)
{
    return Player::findAll([&](Node& node) {
               const auto* label = dynamic_cast<Label*>(&node);
               return label && label->getString() == text;
           })
        .size();
}

template <class Dialog>
void expectAllOnScreen()
{
    const RQLayerJson& document = Player::findOfClass<Dialog>()->getDocument();
    for (int i = 0; i < document.getSubNodeCount(); ++i) {
        Node& node = *document.getSubNodeByIndex(i);
        // A part that is hidden at the moment passes; a shown one has to be on the screen, and its
        // name goes into the failure message.
        EXPECT_TRUE(!Player::isOnShow(node) || Player::isOnScreen(node)) << node.getName();
    }
}

// The false flag records an event towards the current target; the same call with true claims the
// level's reward, as reachTarget does.
void count(int achievement, int events)
{
    for (int i = 0; i < events; ++i)
        profile().achievementPlus1(achievement, false);
}

/// Claims every level before `level`, and reaches that one's target.
void reachTarget(int achievement, int level)
{
    // Held by reference, because each claim moves level and target on and the loop below has to
    // read the new values.
    const _AchievementData& record = *profile().getAchieventData(achievement);
    // The first count fills the current level, then each pass claims it and fills the next. From
    // level 1, asking for level 6 makes five claims and leaves the sixth target reached but
    // unclaimed; asking for level 1 claims nothing.
    for (count(achievement, record.target); record.level < level; count(achievement, record.target))
        profile().achievementPlus1(achievement, true);
}

/// Each such round is worth a course level; three of them also bring the skill to its top.
void playBrilliantly(GameNumber game, int rounds)
{
    // Quiz and Cards get 300 points a round and the other games 30000, so a round weighs the same
    // in whichever course it is played.
    for (int i = 0; i < rounds; ++i)
        profile().addMiniGameScore(game, game == GameNumber::Quiz || game == GameNumber::Cards ? 300 : 30000);
}

TEST_P(ShopDialogsOnDevice, AClaimGivesThatLevelsRewardOnceAndForGood)
{
    play([](Player& player) {
        reachTarget(kGuestsServed, 1);
        // This achievement is left ready to be claimed, so that a tap which wrongly reaches its
        // button further down would show as a change of level.
        reachTarget(kFiveStarGuests, 6);
        count(kShopDays, 1);
        // Claiming the first level and counting one more event leaves this row halfway to a target
        // of 2, which is the 50 percent expected of bar_fill03.
        profile().achievementPlus1(kShopDays, true);
        count(kShopDays, 1);
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openAchievements();
        player.step(1);
        player.look("achievements");
        expectAllOnScreen<P004>();
        EXPECT_EQ(Player::textOf("accomplish_text02"), "3/3");
        EXPECT_EQ(percentOf("bar_fill03"), 50);
        EXPECT_FALSE(Player::sees("level_icon02"));
        // Position in this list stands for drawing order: the glasses have to come after the fifth
        // button, or the button would cover them.
        const std::vector<Node*> drawn = listNodes();
        EXPECT_GT(std::ranges::find(drawn, Player::find("reward_glasses")),
                  std::ranges::find(drawn, Player::find("getbutton05")));

        player.tap("getbutton02");
        player.step(1.2);
        player.look("achievements-reward");
        // The reward stands alone in the middle of the window, at its own size.
        const Node& reward = Player::require("shoushi_icon01.png");
        const Rect box = worldBoxOf(reward);
        const Size window = Director::getInstance().getWinSize();
        EXPECT_NEAR(box.midX(), window.width / 2, 0.5);
        EXPECT_NEAR(box.midY(), window.height / 2, 0.5);
        EXPECT_NEAR(box.size.width, reward.getContentSize().width, 0.5);
        EXPECT_TRUE(player.heard("sound/P004_4002.mp3"));
        // Too early to put the reward away, and nothing under it is within reach.
        player.tap("getbutton01");
        player.step(1.4);
        // The first row had its target reached, so a tap getting through to getbutton01 would have
        // raised this level to 7.
        EXPECT_EQ(profile().getAchieventData(kFiveStarGuests)->level, 6);
        dialogs.tapAndSettle("shoushi_icon01.png");

        // With the reward put away, its rays are gone and the row has moved on: target 9 instead
        // of 3, the second shoushi as next prize, and the picture of the level just claimed.
        EXPECT_FALSE(Player::sees("button/light.png"));
        EXPECT_THAT(Player::textOf("condition_text02"), HasSubstr("9"));
        EXPECT_EQ(Player::textOf("accomplish_text02"), "0/9");
        EXPECT_THAT(pictureNamed("reward_shoushi"), EndsWith("shoushi_icon02.png"));
        EXPECT_THAT(pictureNamed("level_icon02"), EndsWith("level01.png"));
        dialogs.close();
        EXPECT_FALSE(isOpen<P004>());
    });
    // The claim was saved. Tapping the same button with 0 of 9 reached makes the bar swell and
    // leaves both the progress and the second prize alone.
    play([](Player& player) {
        enterShop(player).openAchievements();
        player.tap("getbutton02");
        player.step(0.3);
        EXPECT_GT(Player::require("bar_bottom02").getScale(), 1.02f);
        EXPECT_EQ(Player::textOf("accomplish_text02"), "0/9");
        EXPECT_EQ(profile().getAchieventData(kGuestsServed)->progress, 0);
        EXPECT_TRUE(profile().isDressItemEarned("shoushi", 1));
        EXPECT_FALSE(profile().isDressItemEarned("shoushi", 2));
    });
}

TEST_F(ShopDialogs, TheSeventhClaimCompletesAnAchievement)
{
    play([](Player& player) {
        reachTarget(kContestWins, 7);
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openAchievements();
        dialogs.claim(kContestWins);
        // Opening the dialog a second time judges the row as it is built from the profile, not as
        // the claim happened to leave it.
        dialogs.close();
        dialogs.openAchievements();
        player.look("achievements-completed");

        EXPECT_TRUE(profile().isDressItemEarned("glasses", 7));
        EXPECT_EQ(countLabels("Completed"), 1u);
        EXPECT_FALSE(Player::sees("getbutton05") || Player::sees("reward_glasses"));
        EXPECT_THAT(pictureNamed("level_icon05"), EndsWith("level07.png"));
    });
}

TEST_F(ShopDialogs, OnlyAnAchievementWithAPrizeLeftIsSaidToWait)
{
    play([](Player& player) {
        // Six levels are claimed here and the seventh on the next line, which completes the
        // achievement. The assertion secures that premise, since silence would prove nothing if a
        // level were still open.
        reachTarget(kContestWins, 7);
        profile().achievementPlus1(kContestWins, true);
        ASSERT_TRUE(profile().getAchieventData(kContestWins)->completed);
        enterShop(player);
        EXPECT_FALSE(player.heard("sound/comment805.mp3"));
    });
    play([](Player& player) {
        // One full target without a claim leaves a prize waiting, and that has to bring the spoken
        // hint on entering.
        count(kGuestsServed, profile().getAchieventData(kGuestsServed)->target);
        enterShop(player);
        EXPECT_TRUE(player.heard("sound/comment805.mp3"));
    });
}

TEST_P(ShopDialogsOnDevice, ANewTitleSparklesUntilItsCrownIsWornAndTheCrownStaysOn)
{
    play([](Player& player) {
        // Three rounds of Cards earn the second title, so the diary opens on the titles with
        // sparkles. The second title then has no preview button, and the third, not earned, has no
        // button to put it on.
        playBrilliantly(GameNumber::Cards, 3);
        profile().addMiniGameScore(GameNumber::Quiz, 30);
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openDiary();
        EXPECT_TRUE(Player::sees("title_layer") && Player::sees("particles/okicon.plist"));
        EXPECT_FALSE(Player::sees("title_puton_3") || Player::sees("preview_2"));
        dialogs.toggleCrown(2);
        player.look("diary-titles");
        expectAllOnScreen<P009>();
        // The sparkles are given time to fade after the crown has been put on, before their
        // absence is checked.
        player.step(2);
        EXPECT_FALSE(Player::sees("particles/okicon.plist"));

        player.tap("skill_segment");
        player.look("diary-skills");
        expectAllOnScreen<P009>();
        EXPECT_EQ(Player::textOf("literacy_value"), "33");
        EXPECT_EQ(Player::textOf("creativity_value"), "810");
        // The number is written with a thousands separator in English and without one in Chinese,
        // so the expected text depends on the device's language.
        EXPECT_THAT(Player::textOf("skill1_current_effect_lbl"), HasSubstr(isChinese() ? "1000" : "1,000"));
        EXPECT_THAT(Player::textOf("skill01_condition_lbl"), EndsWith("90"));
        EXPECT_THAT(Player::textOf("skill2_next_effect_lbl"), HasSubstr(isChinese() ? "最高" : "highest level"));
        // A skill at its highest level has no further condition to meet, so that label is hidden.
        EXPECT_FALSE(Player::sees("skill02_condition_lbl"));
        EXPECT_EQ(Player::textOf("skill3_current_effect_lbl"), isChinese() ? "未激活" : "Inactive");
        EXPECT_TRUE(Player::sees("newskill_1") && !Player::sees("newskill_2"));

        dialogs.close();
        player.look("shop-crowned");
        EXPECT_THAT(pictureNamed("head_crown"), EndsWith("crown02.png"));
        EXPECT_FALSE(Player::sees("tip_mark"));
    });
    // The crown is still worn in the next run. With no new title to announce, the diary now opens
    // on the skills, and the second toggle takes the crown off again.
    play([](Player& player) {
        DialogsPlayer dialogs = enterShop(player);
        EXPECT_THAT(pictureNamed("head_crown"), EndsWith("crown02.png"));
        dialogs.openDiary();
        EXPECT_TRUE(Player::sees("skill_layer") && part<P009>("head_crown").isVisible());
        dialogs.toggleCrown(2);
        dialogs.close();
        EXPECT_FALSE(Player::sees("head_crown"));
    });
}

TEST_F(ShopDialogs, EnglishSkillTextsInTheChineseFaceStayOnThePage)
{
    // The option has to be set before play() starts the run. This store gives the Chinese layout
    // with English texts, whose longer lines must still end left of the page's right edge.
    m_options.store = "Huawei_Hiapp";
    play([](Player& player) {
        enterShop(player).openDiary();
        EXPECT_THAT(Player::textOf("skill1_next_effect_lbl"), HasSubstr("after styling"));
        EXPECT_LT(worldBoxOf(Player::require("skill1_next_effect_lbl")).maxX(),
                  worldBoxOf(Player::require("skills")).maxX());
    });
}

TEST_F(ShopDialogs, APreviewNeitherChangesTheCrownNorHidesTheNextOne)
{
    play([](Player& player) {
        playBrilliantly(GameNumber::Quiz, 3);
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openDiary();
        dialogs.toggleCrown(1);
        // One node in the dialog shows both the worn crown and the previews, so this reference
        // stays valid for all the checks below.
        Node& crown = part<P009>("head_crown");

        player.tap("preview_4");
        EXPECT_THAT(pictureOf(crown), EndsWith("crown04.png"));
        // The preview ends within 1.6 seconds and leaves the node hidden, while the profile still
        // holds crown 1.
        player.step(1.6);
        EXPECT_FALSE(crown.isVisible());
        EXPECT_EQ(profile().headCrown, 1);

        player.tap("preview_3");
        // The crown is put on while the third preview is still running. The wait of 2 seconds
        // outlasts that preview, whose end must not hide the crown just chosen.
        player.tap("title_puton_1");
        player.step(2);
        EXPECT_TRUE(crown.isVisible());
        EXPECT_THAT(pictureOf(crown), EndsWith("crown01.png"));
        EXPECT_EQ(profile().headCrown, 1);
    });
}

TEST_P(ShopDialogsOnDevice, TheCoursesShowTheirProgressAndBegin)
{
    // This run does nothing but score, so the courses shown in the next one come from the saved
    // profile.
    play([](Player&) {
        profile().addMiniGameScore(GameNumber::Quiz, 10);
        playBrilliantly(GameNumber::Bubbles, 2);
        playBrilliantly(GameNumber::Cards, 3);
    });
    play([](Player& player) {
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openCourses();
        player.look("courses");
        expectAllOnScreen<P010>();
        EXPECT_EQ(Player::textOf("num01"), "21/36");
        // 21 of 36 is 58.3 percent, and the bar holds the whole number 58.
        EXPECT_EQ(percentOf("bar_fill01"), 58);
        EXPECT_THAT(pictureNamed("medal01"), EndsWith("medal01.png"));
        EXPECT_EQ(Player::textOf("grade02"), isChinese() ? "（中级）" : "(intermediate)");
        EXPECT_THAT(pictureNamed("medal02"), EndsWith("medal03.png"));
        EXPECT_THAT(pictureNamed("medal03"), EndsWith("medal03.png"));
        // The third course is finished after three rounds: its count and bar are gone and the
        // medal stands where the bar was.
        EXPECT_FALSE(Player::sees("num03") || Player::sees("bar_bottom03"));
        EXPECT_EQ(Player::require("medal03").getPosition(), part<P010>("bar_fill03").getPosition());

        for (const GameNumber game : kCourseGames) {
            dialogs.begin(game);
            // Beginning a course leaves the shop, so it has to be entered and the dialog opened
            // again before the next course can be begun.
            enterShop(player).openCourses();
        }
        EXPECT_TRUE(Settings::getInstance().getBool(P010::kAutoShowKey));
    });
}

TEST_F(ShopDialogs, TheDiaryLeadsSilentlyToTheCoursesAndByItsPortraitToTheSkinChoice)
{
    play([](Player& player) {
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openDiary();
        // Forgets the sounds of opening the diary, so that the check below covers just the change
        // from one dialog to the other.
        player.forgetEvents();
        player.tap("course_learn");
        player.step(1.5);
        EXPECT_TRUE(isOpen<P010>() && !isOpen<P009>());
        EXPECT_FALSE(player.heard("sound/close.mp3"));
        dialogs.close();

        dialogs.openDiary();
        dialogs.tapAndSettle("info_portrait");
        ShopPlayer(player).chooseSkin(3);
        dialogs.openDiary();
        EXPECT_THAT(pictureNamed("info_portrait"), EndsWith("role_head03.png"));
    });
}

TEST_F(ShopDialogs, ASkippedSkinChoiceGivesTheMenuBackButNotOverTheDecorations)
{
    play([](Player& player) {
        DialogsPlayer dialogs = enterShop(player);
        dialogs.openDiary();
        dialogs.tapAndSettle("info_portrait");
        player.waitFor("skip_text.png");
        player.tap(Director::getInstance().getVisibleRect().at({0.5f, 0.1f}));
        // A short pause lets the shop start bringing its menu back, and the decorations are opened
        // before that is done. The menu button must then stay away until they are closed again.
        player.step(0.35);
        player.tap("UI/icon.png");
        player.step(1.5);
        EXPECT_TRUE(Player::isOnScreen(Player::require("UI/menu.png")));
        EXPECT_FALSE(Player::sees("button/menu.png"));

        player.tap("UI/icon.png");
        player.step(1);
        EXPECT_TRUE(Player::sees("button/menu.png"));
    });
}

TEST_F(ShopDialogs, EveryWayOutGivesTheShopItsMenuBack)
{
    play([](Player& player) {
        DialogsPlayer dialogs = enterShop(player);
        // The lambdas hold player by reference and are used within this run. Each of the three
        // dialogs is left in each of these ways, nine rounds in all.
        const std::function<void()> waysOut[] = {
            [&] { player.key(Key::Back); },
            [&] { player.tap(Vec2(384, 60)); },
            [&] {
                // The second tap lands where the shop's own portrait is, while the dialog is still fading.
                const Vec2 portrait = worldBoxOf(ShopPlayer(player).node("role_head")).center();
                player.tap("close");
                player.step(0.5);
                // If the shop took this tap, its portrait would open a dialog again. The "close"
                // button expected to be gone a second later would then still be there.
                player.tap(portrait);
            },
        };
        for (const auto open :
             {&DialogsPlayer::openAchievements, &DialogsPlayer::openDiary, &DialogsPlayer::openCourses}) {
            for (const auto& leave : waysOut) {
                (dialogs.*open)();
                EXPECT_FALSE(Player::sees("button/menu.png"));
                leave();
                player.step(1);
                EXPECT_FALSE(Player::sees("close"));
                EXPECT_TRUE(Player::sees("button/menu.png"));
            }
        }
    });
}

} // namespace
} // namespace vellory
