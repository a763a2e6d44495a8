#include "engine/text/Label.h"
#include "play/support/PlayTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellory {
namespace {

/// The labels on show must be in the player's language, and lie wholly on screen and on their page.
void expectReadable(const Node& page, bool chinese)
{
    const Rect pageBox = worldBoxOf(page);
    const auto isShownLabel = [](Node& node) { return dynamic_cast<Label*>(&node) && Player::isOnShow(node); };
    const std::vector<Node*> labels = Player::findAll(isShownLabel);
    EXPECT_FALSE(labels.empty());
    for (Node* node : labels) {
        const auto& label = static_cast<const Label&>(*node);
        SCOPED_TRACE(label.getString());
        const Rect box = worldBoxOf(label);
        EXPECT_EQ(label.getName().ends_with("_cn"), chinese) << label.getName();
        EXPECT_TRUE(Player::isOnScreen(label));
        EXPECT_EQ(box.intersected(pageBox), box);
    }
}

class WelcomeStory : public DevicePlayTest {
protected:
    bool chinese() const { return std::string_view(GetParam().store) == "XIAOMI"; }

    void openTheBook(Player& player)
    {
        player.waitForScene(GameNumber::Welcome);
        player.step(2.5);
        player.look("title");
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
        player.forgetEvents();
        player.tap("button/skip.png");
        player.waitForScene(GameNumber::Shop, 10);
        const auto& sounds = player.events().sounds;
        EXPECT_EQ(std::ranges::count(sounds, "sound/main_role013.mp3"), 0);
        EXPECT_EQ(std::ranges::count(sounds, "sound/main_role012.mp3"), 0);
    });
}

VELLORY_ON_EVERY_DEVICE(WelcomeStory);

} // namespace
} // namespace vellory
