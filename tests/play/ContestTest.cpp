/*
 * Plays the dressing contest by touch, from the invitation through the race to its result.
 * DressingPlayer puts the outfit on, ContestPlayer accepts the invitation and waits for the
 * result, and the tests tap the rest themselves. Where the place depends on the score, placesFor
 * is asked before finish is tapped, while the contest scene is still there, and its answer is then
 * compared with the row in the race or with the stars paid, which are 10 less the place. Other
 * checks follow the outfit into the saved file and into a second launch.
 */
#include "content/tables/Rank.h"
#include "engine/files/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ProgressTimer.h"
#include "play/support/ContestPlayer.h"
#include "play/support/PlayTest.h"

#include <set>

namespace vellory {
namespace {

using testing::Contains;
using testing::HasSubstr;

using ContestOnDevice = DevicePlayTest;
using Contest = PlayTest;

UserInfo& profile()
{
    return *UserInfo::getInstance();
}

// The owner's row is name10. Her place is one more than the number of name nodes higher up: with
// two above her she is third.
int ownersRow()
{
    const float y = Player::require("name10").getPosition().y;
    const auto above = [y](Node& node) { return node.getName().starts_with("name") && node.getPosition().y > y; };
    return 1 + static_cast<int>(Player::findAll(above).size());
}

/// The places that her outfit may earn: a podium rival's own outfit takes that rival's place, any other outfit a
/// band of places that its score, skill bonus and all, falls in.
std::set<int> placesFor(DressLayer& contest)
{
    int place = 0;
    for (int podium = 1; podium <= 3; ++podium)
        for (int variant = 1; variant <= 2; ++variant)
            if (contest.getModel()->isDressSameWithConfig(Rank::keyFor(contest.getTheme(), podium, variant)))
                place = podium;
    if (place != 0)
        return {place};
    // A score of 30000 allows place 4 or 5, one of 38400 any place on the podium, and one below
    // 10000 only the last.
    const int score = contest.getDressScore();
    return score >= 38400   ? std::set{1, 2, 3}
           : score >= 25600 ? std::set{4, 5}
           : score >= 12800 ? std::set{6, 7}
           : score >= 10000 ? std::set{8, 9}
                            : std::set{10};
}

void expectThreeDifferentPortraits()
{
    std::set<std::vector<std::uint8_t>> portraits;
    for (const char* frame : {"num1_bg", "num2_bg", "num3_bg"}) {
        // The picture is the frame's last child, and a child of another class makes the cast
        // throw. The set keeps equal pictures once, so three entries mean three different ones.
        const RefPtr<Image> image =
            dynamic_cast<RenderTexture&>(*Player::require(frame).getChildren().back()).readImage();
        EXPECT_EQ(image->getPixel(87, 80).a, kOpaque) << "no face in " << frame;
        portraits.emplace(image->getBytes().begin(), image->getBytes().end());
    }
    EXPECT_EQ(portraits.size(), 3u);
}

TEST_P(ContestOnDevice, AThemesOwnOutfitRacesToThePodiumOnceAndIsKept)
{
    play([](Player& player) {
        ContestPlayer contest(player);
        DressingPlayer dressing(player);
        // The bubble points give her a skill bonus; the assertion further down needs it, so that
        // the race is checked with a score that contains one.
        profile().addMiniGameScore(GameNumber::Bubbles, 5000);
        player.jumpTo(GameNumber::Contest);
        player.step(0.6);
        player.look("contest-invitation");
        contest.acceptInvitation();
        dressing.dress();
        player.step(1);
        player.look("contest-stage");
        for (const char* control : {"finish", "theme_bg", "home.png", "camera.png"})
            EXPECT_TRUE(Player::isOnScreen(Player::require(control))) << control;
        ASSERT_GT(dressing.scene().getExtraScore(), 0);
        const int score = dressing.scene().getDressScore();
        const std::set<int> places = placesFor(dressing.scene());

        // Kept because the button is gone by the time its place is tapped again.
        const Vec2 finish = worldBoxOf(Player::require("finish")).center();
        player.tap("finish");
        player.step(7);
        player.look("contest-race");
        const int place = ownersRow();
        EXPECT_THAT(places, Contains(place));
        EXPECT_LE(place, 3);
        // Whole-number division: a score of 45678 must show as 45.
        EXPECT_EQ(dynamic_cast<ProgressTimer&>(Player::require("bar10")).getPercentage(), score / 1000);
        EXPECT_TRUE(Player::isOnScreen(Player::require("grade_panel")));

        // Between the race and the result nothing covers the place where the finish button was.
        player.step(2.9);
        player.forgetEvents();
        player.tap(finish);
        contest.waitForResult();
        player.look("contest-result");
        EXPECT_FALSE(player.heard("sound/P003_3003.mp3"));
        EXPECT_EQ(Player::textOf("star_lbl"), std::to_string(10 - place));
        EXPECT_THAT(Player::textOf("remark_label"), HasSubstr(std::to_string(place)));
        EXPECT_FALSE(Player::sees("try_icon"));
        expectThreeDifferentPortraits();

        player.tap("result_close");
        player.waitForScene(GameNumber::Shop);
        player.step(5);
        EXPECT_EQ(profile().stars, 10 - place);
        EXPECT_EQ(profile().getAchieventData(kContestEntries)->progress, 1);
        EXPECT_EQ(profile().getAchieventData(kContestWins)->progress, place == 1);
    });
    // A second launch, which can know the outfit only from what the first one saved.
    play([](Player& player) {
        DressingPlayer dressing(player);
        dressing.enterWith(Model::kOwnerName);
        EXPECT_TRUE(dressing.model().isMayGoOutWithCurrentDressup());
        EXPECT_NE(dressing.model().dressData, dressing.model().getClearData(true));
    });
}

VELLORY_ON_EVERY_DEVICE(ContestOnDevice);

TEST_F(Contest, ACarelessOutfitComesLateAndGetsASuggestion)
{
    play([](Player& player) {
        ContestPlayer contest(player);
        DressingPlayer dressing(player);
        player.jumpTo(GameNumber::Contest);
        contest.acceptInvitation();
        player.tap("finish");
        player.step(1);
        EXPECT_FALSE(Player::sees("grade_panel")) << "she is not dressed yet";

        dressing.dress(false);
        player.tap("camera.png");
        player.step(2);
        player.look("contest-snapshot");
        for (const char* control : {"finish", "theme_bg", "items_bg"})
            EXPECT_FALSE(Player::sees(control)) << control;
        player.tap("close.png");
        player.step(1);
        for (const char* control : {"finish", "theme_bg", "items_bg"})
            EXPECT_TRUE(Player::sees(control)) << control;

        const std::set<int> places = placesFor(dressing.scene());
        player.tap("finish");
        contest.waitForResult();
        player.look("contest-consolation");
        // The stars are 10 less the place, so 3 pending stars mean place 7.
        EXPECT_THAT(places, Contains(10 - profile().pendingStars));
        // The set is sorted, so its first entry is the best place possible; 4 or later keeps her
        // off the podium.
        EXPECT_GE(*places.begin(), 4);
        EXPECT_THAT(pictureOf(Player::require("try_icon")), HasSubstr("deposit_icon"));
        expectThreeDifferentPortraits();
    });
}

TEST_F(Contest, AnItemLandsAndIsKeptEvenIfASnapshotIsTakenWhileItFlies)
{
    play([](Player& player) {
        DressingPlayer dressing(player);
        player.jumpTo(GameNumber::Contest);
        ContestPlayer(player).acceptInvitation();
        const Vec2 icon = dressing.reach("skirt", 3).getContentRectInWorld().center();
        player.drag(icon, icon - Vec2(300, 0));
        // No step comes between the drag and the camera, so the snapshot is taken while the skirt
        // is still in flight.
        player.tap("camera.png");
        player.step(1);
        EXPECT_EQ(dressing.model().getItem("skirt"), 3);
        // The model alone does not show that the item was kept, so the saved file is read as well.
        const std::optional<DressState> saved = dress::read(FileUtils::getWritablePath() + "master_dress.plist", {});
        ASSERT_TRUE(saved);
        EXPECT_EQ(dress::itemOf(*saved, "skirt"), 3);
    });
}

TEST_F(Contest, ARivalsOwnOutfitTakesHerPlaceWhateverTheBracelet)
{
    play([](Player& player) {
        DressingPlayer dressing(player);
        player.jumpTo(GameNumber::Contest);
        ContestPlayer(player).acceptInvitation();
        dressing.dress();
        DressState outfit =
            dress::outfitOf(*ConfigDataTemplate<Rank>::Tem(Rank::keyFor(dressing.scene().getTheme(), 2, 1)));
        // Takes another bracelet than the rival's, within 1 to 10: 3 becomes 4 and 10 becomes 1.
        outfit["shoushi"] = outfit["shoushi"] % 10 + 1;
        dressing.model().refresh(outfit, false);

        player.tap("finish");
        player.step(7);
        EXPECT_EQ(ownersRow(), 2);
    });
}

} // namespace
} // namespace vellory
