// The loading screen between two scenes: what it frees and loads, how long it stands, and which advertisements it asks
// for on the way.
#include "shell/Loading.h"

#include "content/tables/SoundTemplate.h"
#include "framework/utils/Audio.h"
#include "framework/utils/Strings.h"
#include "play/support/PlayTest.h"

#include <set>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoadingScreen : public PlayTest {};

// What a store is expected to do: whether the way into a game shows a cross promotion, and which
// text goes with the interstitial on the way back to the shop.
struct Advertising {
    const char* store;
    bool crossPromotesGames;
    const char* shopLocation;
};

/// What the host was asked to show on one way through the loading screen.
struct Shown {
    // The texts of the interstitials are kept, since the location matters, while cross promotions
    // are only counted.
    std::vector<std::string> interstitials;
    int crossPromotions;

    // Compares both members, so one EXPECT_EQ also catches an advertisement of the other kind that
    // should not be there.
    bool operator==(const Shown&) const = default;
    // GoogleTest finds this by argument-dependent lookup and prints readable values when a
    // comparison fails.
    friend void PrintTo(const Shown& shown, std::ostream* out)
    {
        *out << testing::PrintToString(shown.interstitials) << " and " << shown.crossPromotions << " cross";
    }
};

// Drops the earlier events first, so the result holds only what this one change of scene asked
// for. The player is left in the new scene, and consecutive calls therefore build up the visit
// count.
Shown shownOnTheWay(Player& player, GameNumber to)
{
    player.forgetEvents();
    player.jumpTo(to);
    return {player.sent(HostAction::ShowInterstitial),
            static_cast<int>(player.sent(HostAction::ShowCrossInterstitial).size())};
}

TEST_F(LoadingScreen, AnInterstitialFollowsTheThirdVisitToAGameAndCrossPromotionTheOthers)
{
    for (const Advertising& rule :
         {Advertising{"GOOGLE_PLAY", false, "0"}, {"XIAOMI", true, "0"}, {"huaweicn", true, "3"}}) {
        SCOPED_TRACE(rule.store);
        m_options.store = rule.store;
        play([&rule](Player& player) {
            const Shown nothing{{}, 0};
            const Shown promotion{{}, rule.crossPromotesGames ? 1 : 0};

            // Straight from the story, nothing.
            player.waitForScene(GameNumber::Welcome);
            player.step(1);
            player.tap("play");
            player.waitFor("button/skip.png");
            // Cleared right before the skip, so that only the way from the story to the shop is
            // judged.
            player.forgetEvents();
            player.tap("button/skip.png");
            player.waitForScene(GameNumber::Shop);
            EXPECT_THAT(player.sent(HostAction::ShowInterstitial), IsEmpty());
            EXPECT_THAT(player.sent(HostAction::ShowCrossInterstitial), IsEmpty());

            // These three visits fill the count. None of them brings an interstitial itself; it
            // comes on the next way, back to the shop.
            for (const GameNumber game : {GameNumber::Quiz, GameNumber::Bubbles, GameNumber::Cards})
                EXPECT_EQ(shownOnTheWay(player, game), promotion);
            // The interstitial takes the place of the cross promotion, so the second number is 0
            // even for the stores that promote in games.
            EXPECT_EQ(shownOnTheWay(player, GameNumber::Shop), (Shown{{rule.shopLocation}, 0}));

            // The count starts again, and the welcome scene does not add to it.
            EXPECT_EQ(shownOnTheWay(player, GameNumber::Welcome), nothing);
            // Two visits only. Had the welcome counted, these would make three and the shop would
            // get an interstitial.
            for (const GameNumber game : {GameNumber::Quiz, GameNumber::Tiles})
                EXPECT_EQ(shownOnTheWay(player, game), promotion);
            // One cross promotion is expected here from GOOGLE_PLAY too, because
            // crossPromotesGames speaks only of the ways into a game.
            EXPECT_EQ(shownOnTheWay(player, GameNumber::Shop), (Shown{{}, 1}));
        });
    }
}

// Splits each row's files at ':' and gathers them in a set, so a file that two groups share is
// expected once.
std::set<std::string> filesOfGroups(std::initializer_list<const char*> groups)
{
    std::set<std::string> files;
    for (const char* group : groups)
        for (const SoundTemplate* row : ConfigDataTemplate<SoundTemplate>::Lis(group))
            for (std::string& file : Strings::fields(row->files, ':'))
                files.insert(std::move(file));
    return files;
}

TEST_F(LoadingScreen, TheNextSceneComesAfterHalfASecondWithOnlyItsOwnSounds)
{
    play([](Player& player) {
        player.jumpTo(GameNumber::Shop);
        // Makes a fresh set at each call, so it can be asked before and after the change; order
        // and repeats in the vector do not matter.
        const auto registered = [] { return std::set(Audio::s_effectVector.begin(), Audio::s_effectVector.end()); };
        EXPECT_EQ(registered(), filesOfGroups({"Common", "P001", "P004"}));

        // A fade in, the half second, and a fade out.
        const double asked = player.getTime();
        player.jumpTo(GameNumber::Quiz);
        EXPECT_NEAR(player.getTime() - asked, 0.8 + 0.5 + 0.8, 0.05);
        // Equality works both ways: a sound left over from the shop's groups fails the test just
        // as a missing one of P005 does.
        EXPECT_EQ(registered(), filesOfGroups({"Common", "P005"}));
    });
}

TEST_F(LoadingScreen, ASceneThatIsNotRegisteredIsRefusedAndTheGameGoesOn)
{
    play([](Player& player) {
        player.jumpTo(GameNumber::Shop);
        player.forgetEvents();
        EXPECT_EQ(Loading::gotoScene(static_cast<GameNumber>(4)), nullptr);
        // Three seconds outlast the 2.1 that a change of scene takes, so a change begun in spite
        // of the refusal would show.
        player.step(3);
        EXPECT_EQ(player.getScene(), static_cast<int>(GameNumber::Shop));
        EXPECT_THAT(player.events().log, testing::Contains("RQUtils: Loading: no scene is registered under 4"));
    });
}

} // namespace
} // namespace vellory
