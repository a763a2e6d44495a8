/*
 * Plays the welcome scene and its picture story from the title to the shop, and checks what shows,
 * what is heard and what is sent to the host. The WelcomeStory cases run for each device
 * parameter, whose store decides whether Chinese or English is expected, and openTheBook takes
 * them to the first story page. The Welcoming cases choose a store or a scene for themselves.
 * Sounds and requests pile up in one record, so forgetEvents has to come before the tap whose
 * effects are checked.
 */
#include "content/tables/CommonTemplate.h"
#include "engine/app/Director.h"
#include "engine/files/Settings.h"
#include "engine/text/Label.h"
#include "framework/host/Addresses.h"
#include "framework/widgets/QVToolbar.h"
#include "play/support/PlayTest.h"
#include "shell/LabelStyle.h"
#include "shop/dialogs/P010.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellory {
namespace {

using testing::ElementsAre;

/// The labels on show must be in the player's language, and lie wholly on screen and on their page.
void expectReadable(const Node& page, bool chinese)
{
    const Rect pageBox = worldBoxOf(page);
    const auto isShownLabel = [](Node& node) { return dynamic_cast<Label*>(&node) && Player::isOnShow(node); };
    const std::vector<Node*> labels = Player::findAll(isShownLabel);
    // Without this a page that shows no label would pass, as the loop would check nothing.
    EXPECT_FALSE(labels.empty());
    for (Node* node : labels) {
        const auto& label = static_cast<const Label&>(*node);
        SCOPED_TRACE(label.getString());
        const Rect box = worldBoxOf(label);
        EXPECT_EQ(label.getName().ends_with("_cn"), chinese) << label.getName();
        EXPECT_TRUE(Player::isOnScreen(label));
        // The overlap equals the box only when no part sticks out: a label from x 90 to 130 on a
        // page that ends at 100 overlaps from 90 to 100 and fails.
        EXPECT_EQ(box.intersected(pageBox), box);
    }
}

class WelcomeStory : public DevicePlayTest {
protected:
    bool chinese() const { return std::string_view(GetParam().store) == "XIAOMI"; }

    void openTheBook(Player& player)
    {
        player.waitForScene(GameNumber::Welcome);
        // The greeting has to have started by the check below, which comes before the tap on play.
        player.step(2.5);
        player.look("title");
        for (const char* control : {"play", "button/forParents.png", "button/privacy.png", "button/uiButton014.png",
                                    "button/uiButton015.png"})
            EXPECT_TRUE(Player::isOnScreen(Player::require(control))) << control;
        // The voices speak English only.
        EXPECT_EQ(player.heard("sound/comment806.mp3"), !chinese());
        player.tap("play");
        player.waitFor("loading_1");
    }
};

TEST_P(WelcomeStory, TheBookTellsThreeVoicedPagesAndOpensTheShop)
{
    play([this](Player& player) {
        openTheBook(player);
        EXPECT_TRUE(Player::isOnScreen(Player::require("button/skip.png")));
        // Each page is read once all its lines have come in, a little before it turns.
        const struct Page {
            const char* name;
            // Seconds from the page's coming, not from the start of the story, since the loop
            // waits for each page first.
            double readAfter;
            const char* voice;
        } pages[] = {{"loading_1", 4.0, "sound/main_role011.mp3"},
                     {"loading_2", 5.5, "sound/main_role012.mp3"},
                     {"loading_3", 18.5, "sound/stylist_002.mp3"}};
        for (const Page& page : pages) {
            SCOPED_TRACE(page.name);
            player.waitFor(page.name);
            player.step(page.readAfter);
            expectReadable(Player::require(page.name), chinese());
            player.look(fmt::format("story-{}", page.name));
            EXPECT_EQ(player.heard(page.voice), !chinese());
        }
        player.waitForScene(GameNumber::Shop, 30);
        EXPECT_EQ(player.heard("sound/main_role014.mp3"), !chinese());
    });
}

TEST_P(WelcomeStory, SkipStopsTheVoiceAndGoesToTheShop)
{
    play([this](Player& player) {
        openTheBook(player);
        player.waitFor("loading_2");
        player.step(4);
        // Voices begun before the skip leave the record, so the counts of zero below speak only of
        // sounds that start after it.
        player.forgetEvents();
        player.tap("button/skip.png");
        player.waitForScene(GameNumber::Shop, 10);
        const auto& sounds = player.events().sounds;
        EXPECT_EQ(std::ranges::count(sounds, "sound/main_role013.mp3"), 0);
        EXPECT_EQ(std::ranges::count(sounds, "sound/main_role012.mp3"), 0);
    });
}

VELLORY_ON_EVERY_DEVICE(WelcomeStory);

class Welcoming : public PlayTest {};

struct Toolbar {
    const char* store;
    // Like the store this is an input, the host's answer to IsMoreGameEnabled; the remaining
    // members are what the test expects.
    bool moreGames;
    bool forParents;
    bool information;
    // From the screen's bottom right corner to the button's: {-250, 20} is 250 to the left and 20
    // up. Without more games the button lies 105 further right, at -145.
    Vec2 musicFromCorner;
};

TEST_F(Welcoming, TheToolbarHasWhatTheStoreAllowsAndMakesRoomForMoreGames)
{
    for (const Toolbar& toolbar : {Toolbar{"GOOGLE_PLAY", true, true, true, {-250, 20}},
                                   {"XIAOMI", false, true, true, {-145, 25}},
                                   {"Huawei_InTouch", true, true, false, {-250, 20}},
                                   {"China_Telecom", true, false, false, {-250, 20}}}) {
        SCOPED_TRACE(toolbar.store);
        m_options.store = toolbar.store;
        play([&toolbar](Player& player) {
            player.answer(HostAction::IsMoreGameEnabled, toolbar.moreGames ? "1" : "0");
            player.waitForScene(GameNumber::Welcome);
            player.step(1);
            EXPECT_EQ(Player::sees("button/forParents.png"), toolbar.forParents);
            EXPECT_EQ(Player::sees("button/uiButton014.png"), toolbar.information);
            const Node& music =
                *Player::findAll([](Node& node) {
                     // The tag alone is not enough, so the cast keeps only buttons; at(0) then
                     // throws when there is none.
                     return node.getTag() == QVToolbar::kMusicButtonTag && dynamic_cast<RQButton*>(&node);
                 }).at(0);
            const Rect visible = Director::getInstance().getVisibleRect();
            EXPECT_EQ(worldBoxOf(music).at(Anchor::kBottomRight) - visible.at(Anchor::kBottomRight),
                      toolbar.musicFromCorner);

            player.forgetEvents();
            player.tap("button/privacy.png");
            EXPECT_THAT(player.sent(HostAction::OpenUrl), ElementsAre(fmt::format("{}|||1", Addresses::kPrivacyPage)));
            if (toolbar.forParents) {
                player.tap("button/forParents.png");
                EXPECT_THAT(player.sent(HostAction::ShowForParentDialog),
                            ElementsAre(fmt::format("{}|{}", CommonTemplate::valueOf("Google:THIS_APP_ID"),
                                                    Addresses::kForParentsPage)));
                // The record still holds what the privacy tap did, so this asks for one click
                // sound from both taps together.
                EXPECT_THAT(player.events().sounds, ElementsAre("sound/button.mp3"));
            }
            if (toolbar.information) {
                // Its touch reaches out as far again to its right.
                const Rect info = worldBoxOf(Player::require("button/uiButton014.png"));
                // With a box from x 100 to 150 this is 150 + 40 = 190, outside the picture but
                // short of 200, where one more width ends.
                player.tap(Vec2(info.maxX() + info.size.width * 0.8f, info.midY()));
                player.step(1);
                EXPECT_TRUE(Player::sees("contactUs"));
            }
        });
    }
}

TEST_F(Welcoming, OnlyAStoreOtherThanGooglePlayGetsAnInterstitialForPlayAndThatFromTheSecondPlayOn)
{
    for (const char* store : {"GOOGLE_PLAY", "XIAOMI"}) {
        SCOPED_TRACE(store);
        m_options.store = store;
        // The flag only picks the expectation and never reaches the game, so false has to come
        // first: the second play for a store is what makes it a return.
        for (const bool again : {false, true}) {
            play([store, again](Player& player) {
                player.waitForScene(GameNumber::Welcome);
                player.step(1);
                player.forgetEvents();
                player.tap("play");
                const bool shows = again && std::string_view(store) != "GOOGLE_PLAY";
                EXPECT_EQ(player.sent(HostAction::ShowInterstitial),
                          shows ? std::vector<std::string>{"1"} : std::vector<std::string>{});
                EXPECT_THAT(player.sent(HostAction::HideMoreGameButton), testing::SizeIs(1));
                // A quick player never hears the title's greeting over the story.
                player.step(3);
                // By now 4 seconds have passed since the scene came, more than the 2.5 after which
                // openTheBook expects the greeting.
                EXPECT_FALSE(player.heard("sound/comment806.mp3"));
            });
        }
    }
}

TEST_F(Welcoming, AChineseStoreThatAsksForEnglishTextsGetsThemInTheScriptFace)
{
    m_options.store = "Huawei_Hiapp";
    play([](Player& player) {
        EXPECT_TRUE(isChinese());
        player.waitForScene(GameNumber::Welcome);
        player.step(1);
        player.tap("play");
        Node& page = player.waitFor("loading_1");
        player.step(4);
        // False although isChinese() holds: the labels must be those without the _cn ending.
        expectReadable(page, false);
        const auto& line = dynamic_cast<const Label&>(Player::require("Text_101"));
        EXPECT_EQ(line.getTTFConfig().fontFile, kScriptFont);
        EXPECT_EQ(line.getScale(), 0.5f);
    });
}

TEST_F(Welcoming, TheWelcomeAlwaysClearsTheCoursesOwnReturn)
{
    play([](Player& player) {
        player.jumpTo(GameNumber::Shop);
        Settings::getInstance().save(P010::kAutoShowKey, true);
        player.jumpTo(GameNumber::Welcome);
        // The fallback is true, so a key that was merely missing would fail too; the welcome has
        // to leave a stored false.
        EXPECT_FALSE(Settings::getInstance().getBool(P010::kAutoShowKey, true));
    });
}

} // namespace
} // namespace vellory
