/*
 * Plays the dressing room from entry to exit with simulated taps, drags and keys, then checks the
 * scene graph, the dressed model, the profile and the files written. Each play body wraps its
 * player in a DressingPlayer and goes in through enterWith, so a guest's theme or pose, or a saved
 * setting, has to be in place before that call. The profile is the UserInfo singleton, shared by
 * the helpers, the scene and the checks. Time moves by explicit steps, so many checks depend on
 * how long was waited since the last input. The TEST_P cases run once per device parameter, the
 * TEST_F cases once.
 */
#include "content/profile/ProfileMarks.h"
#include "content/tables/PTalk.h"
#include "content/tables/TextConfig.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/text/Label.h"
#include "play/support/DressingPlayer.h"
#include "play/support/PlayTest.h"
#include "shop/dressing/P002.h"

#include <fmt/format.h>

#include <span>

namespace vellory {
namespace {

using testing::HasSubstr;

// Changes the profile's own entry and returns a reference to it, so whatever the caller sets on it
// next also lands in the profile. Only the theme is written; pose and skin stay as they were. The
// place is not range-checked.
_ClientInfo& guestWishingFor(_eThemeType theme, std::size_t place = 0)
{
    _ClientInfo& guest = UserInfo::getInstance()->clients[place];
    guest.theme = theme;
    return guest;
}

Vec2 middleOf(const RQBase& node)
{
    return node.getContentRectInWorld().center();
}

// Matches the whole string, not a part of it, and skips labels that are in the tree but not on
// show.
bool seesText(std::string_view text)
{
    return !Player::findAll([&](Node& node) {
                const auto* label = dynamic_cast<Label*>(&node);
                return label && label->getString() == text && Player::isOnShow(node);
            }).empty();
}

/// Read from the part of the digit strip that each place shows.
int scoreOnCounter()
{
    int score = 0;
    for (int place = 5; place >= 1; --place) {
        const Node& holder = Player::require(fmt::format("number_{}", place));
        const Rect& cut = static_cast<Sprite&>(*holder.getChildren().front()).getTextureRect();
        // The cut's left edge divided by its width is the digit: with cuts 20 wide, a left edge at
        // 60 gives 3. Places run from 5 down to 1, so the highest digit comes first and digits 0,
        // 0, 4, 2, 1 build up to 421.
        score = score * 10 + static_cast<int>(cut.minX() / cut.size.width);
    }
    return score;
}

// Counts the nodes under this name prefix that are playing "aniStar". The cast is unchecked, so a
// prefix must match skeleton animations and nothing else.
int starsLit(const char* prefix)
{
    int lit = 0;
    for (Node* star : Player::findAll([&](Node& node) { return node.getName().starts_with(prefix); }))
        lit += static_cast<RQSkeletonAnimation*>(star)->getAnimationName() == "aniStar";
    return lit;
}

// Item numbers start at 1 and the search ends at the first number without a row, so a gap in the
// table would hide the items after it. Running out throws instead of returning 0, which elsewhere
// means nothing is worn.
int firstItemUnlockedBy(const std::string& category, std::string_view mode)
{
    for (int item = 1; const Clothes* row = Clothes::find(category, item); ++item)
        if (row->unlockMode == mode)
            return item;
    throw Stuck("no such item among the " + category);
}

// Gets past one line of talk, the guest's or the owner's. The tap has to wait for "continue",
// since an earlier one does not move the talk on; the closing 0.6 seconds let the next line or the
// drawer begin.
void answerPrompt(Player& player)
{
    player.waitFor("continue");
    player.step(1);
    player.look(Player::sees("guestrole_name") ? "talk-guest" : "talk-owner");
    EXPECT_TRUE(Player::isOnScreen(Player::require("dialog_text")));
    player.tap(kDesignSize.center());
    player.step(0.6);
}

using DressingRoom = PlayTest;
using DressingRoomScreens = DevicePlayTest;
VELLORY_ON_EVERY_DEVICE(DressingRoomScreens);

TEST_P(DressingRoomScreens, AGuestIsHeardOutDressedScoredAndPhotographed)
{
    play([](Player& player) {
        DressingPlayer room(player);
        UserInfo& profile = *UserInfo::getInstance();
        // A reference into the profile, not a copy, so the check of serviced after the confirm tap
        // sees what the scene wrote.
        const _ClientInfo& guest = guestWishingFor(_eThemeType::Dance, 1);
        room.enterWith(guest.pose);

        EXPECT_TRUE(Player::isOnScreen(Player::require("skip.png")));
        player.tap(kDesignSize.center()); // too early to count
        player.step(0.6);
        // The text on show is the part looked for, so it may be one piece of the guest's texts.
        // Checked after the early tap, it also proves that the tap did not skip to the owner's
        // line.
        EXPECT_THAT(PTalk::find(guest.theme, guest.skin)->guestTexts, HasSubstr(Player::textOf("dialog_text")));
        answerPrompt(player);
        EXPECT_THAT(ConfigDataTemplate<PTalk>::Tem(PTalk::kOwnerKey)->ownerTexts,
                    HasSubstr(Player::textOf("dialog_text")));
        answerPrompt(player);

        room.waitForDrawer();
        player.look("guide");
        for (const char* shown : {"new102", "task_hint", "items_bg", "hair_kind.png", "accessories_kind.png"})
            EXPECT_TRUE(Player::isOnScreen(Player::require(shown))) << shown;
        EXPECT_FALSE(Player::sees("reset.png"));

        room.wear("hair", room.choose("hair"));
        room.open("skirt");
        EXPECT_FALSE(Player::sees("new102"));
        const int gown = room.choose("skirt");
        const Vec2 icon = middleOf(room.reach("skirt", gown));
        // Dragging 300 to the left pulls the icon out of the drawer, which puts the item on just
        // as a tap does.
        player.drag(icon, icon - Vec2(300, 0));
        player.step(0.6);
        EXPECT_EQ(room.model().getItem("skirt"), gown);
        player.tap("finish"); // not without shoes
        room.wear("shoe", room.choose("shoe"));
        player.step(0.4);
        player.look("dressed");

        player.tap("finish");
        player.step(0.2);
        player.look("spotlight");
        player.step(8.3);
        player.look("score");
        EXPECT_EQ(starsLit("star_clear"), 5);
        RQSprite& confirm = room.waitForConfirmButton();
        player.step(0.6);
        player.look("evaluation");
        EXPECT_EQ(scoreOnCounter(), room.scene().getDressScore());
        EXPECT_EQ(starsLit("star_0"), 5);
        EXPECT_TRUE(Player::sees("perfect"));
        EXPECT_FALSE(Player::sees("clothes_icon"));
        // The stars are already pending when the evaluation shows, before the confirm tap after
        // which the guest counts as serviced.
        EXPECT_EQ(profile.pendingStars, 5);

        player.tap(confirm);
        EXPECT_TRUE(guest.serviced);
        EXPECT_EQ(profile.lastClientTheme, _eThemeType::Dance);
        const RefPtr<Image> photo = Image::load(FileUtils::getWritablePath() + P002::kGuestPhoto);
        // Stops here if the photo did not load, because the lambda below dereferences it.
        ASSERT_TRUE(photo);
        // Pixels are four bytes each, stored row by row, with alpha last. At width 510, pixel (5,
        // 5) has its alpha at 4 * (5 * 510 + 5) + 3 = 10223.
        const auto alphaAt = [&](int x, int y) { return photo->getBytes()[4 * (y * photo->getWidth() + x) + 3]; };
        EXPECT_EQ(photo->getWidth(), 510);
        EXPECT_EQ(alphaAt(255, 230), kOpaque) << "her face";
        EXPECT_EQ(alphaAt(5, 5), 0);
        player.waitForScene(GameNumber::Shop);
    });
}

TEST_P(DressingRoomScreens, LockedItemsShowTheirTipsUntilTheyAreEarned)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(Model::kOwnerName);
        room.waitForDrawer();

        const int prize = firstItemUnlockedBy("toushi", Clothes::kAchieve);
        player.tap(room.reach("toushi", prize));
        player.step(0.3);
        player.look("tip");
        EXPECT_TRUE(seesText(TextConfig::textOf("get_achieve")));
        EXPECT_TRUE(Player::isOnScreen(Player::require("hint_big.png")));
        // Zero means nothing of this category is worn, so the tap on a locked item gave a tip and
        // no more.
        EXPECT_EQ(room.model().getItem("toushi"), 0);

        const int gift = firstItemUnlockedBy("baobao", Clothes::kGift);
        RQSprite& icon = room.reach("baobao", gift);
        player.drag(middleOf(icon), middleOf(icon) - Vec2(300, 0));
        player.step(0.6);
        EXPECT_TRUE(seesText(TextConfig::textOf("get_gift")));
        EXPECT_EQ(room.model().getItem("baobao"), 0);

        // This tap comes about 0.6 seconds after the drag that raised a tip, so there must still
        // be exactly one tip picture.
        player.tap(icon);
        player.step(0.1);
        EXPECT_EQ(Player::findAll([](Node& node) { return pictureOf(node).ends_with("hint_big.png"); }).size(), 1u)
            << "a second tip so soon";

        // Earned while the scene is open: the same icon, fetched before, must accept the item
        // without the list being reopened. The 1.1 seconds let the pause between taps run out
        // first.
        UserInfo::getInstance()->setDressItemEarned("baobao", gift);
        player.step(1.1);
        player.tap(icon);
        EXPECT_EQ(room.model().getItem("baobao"), gift);
    });
}

TEST_P(DressingRoomScreens, ASnapshotGoesIntoTheGameAlbumAndTheControlsComeBack)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(Model::kOwnerName);
        room.waitForDrawer();
        // A tap beside the drawer closes it, so the room is seen without the list.
        player.tap(kDesignSize.center());
        player.step(1);
        player.look("room");

        player.tap("camera.png");
        player.step(2);
        player.look("snapshot");
        EXPECT_FALSE(Player::sees("items_bg"));
        player.tap("album.png");
        EXPECT_TRUE(FileUtils::fileExists(FileUtils::getWritablePath() + "album_photo_1.png"));
        player.tap("close.png");
        player.step(1);
        EXPECT_TRUE(Player::sees("finish"));
        EXPECT_EQ(room.model().getPosition(), Vec2(0, 0));
    });
}

TEST_P(DressingRoomScreens, EveryTabOpensItsOwnListAndTheOwnerCanUndress)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(Model::kOwnerName);
        room.waitForDrawer();
        RQSprite& drawer = dynamic_cast<RQSprite&>(Player::require("items_bg"));
        // Read after the drawer has finished opening; the later checks compare with this position
        // exactly, so reading it mid-slide would break them all.
        const float openX = drawer.getPosition().x;
        const auto tapTab = [&](const std::string& name) {
            Node& tab = Player::require(name + "_kind.png");
            EXPECT_TRUE(Player::isOnScreen(tab)) << name;
            player.tap(tab);
            player.step(0.6);
        };
        // The first icon carries its category as user string, which tells whose list is loaded.
        // The position check makes sure that changing tabs leaves the drawer open.
        const auto expectList = [&](const std::string& category) {
            EXPECT_EQ(room.scene().getItemIcon(1)->getUserString(), category);
            EXPECT_EQ(room.scene().getItemList()->getItemCount(), room.model().getItemsCount(category));
            EXPECT_EQ(drawer.getPosition().x, openX) << category;
        };
        const auto openEach = [&](std::span<const char* const> categories) {
            for (const std::string category : categories) {
                tapTab(category);
                expectList(category);
            }
        };

        openEach(dress::kMainCategories);
        // Opening the accessories brings up "toushi" without a further tap, and going back brings
        // up "hair".
        tapTab("accessories");
        expectList("toushi");
        openEach(dress::kAccessories);
        tapTab("return");
        expectList("hair");

        player.tap(kDesignSize.center());
        player.step(0.6);
        EXPECT_EQ(drawer.getPosition().x, openX + drawer.getContentSize().width) << "a tap beside closes the drawer";
        player.tap("shoe_kind.png"); // its end tucks under the drawer, and so goes to the screen's edge
        player.step(0.6);
        // Since expectList compares with the open position, this also proves that the tap on the
        // tab pulled the closed drawer out again.
        expectList("shoe");
        room.wear("shoe", 1);
        auto& finish = dynamic_cast<RQSprite&>(Player::require("finish"));
        // Without this the later check that the button is disabled could pass on a button that
        // never was enabled.
        ASSERT_TRUE(finish.isEnabled());

        EXPECT_TRUE(Player::isOnScreen(Player::require("reset.png")));
        player.tap("reset.png");
        // A superset is enough: each entry of the cleared outfit must be there, and further
        // entries are allowed.
        EXPECT_THAT(room.model().dressData, testing::IsSupersetOf(room.model().getClearData(false)));
        EXPECT_FALSE(finish.isEnabled());

        player.tap("home.png");
        player.waitForScene(GameNumber::Shop);
        EXPECT_FALSE(FileUtils::fileExists(FileUtils::getWritablePath() + "master_dress.plist"))
            << "only the finish button keeps her outfit";
    });
}

TEST_P(DressingRoomScreens, TheSkillBonusClimbsAfterARestAndCanWinAStar)
{
    play([](Player& player) {
        DressingPlayer room(player);
        UserInfo& profile = *UserInfo::getInstance();
        room.enterWith(guestWishingFor(_eThemeType::Rock).pose);
        room.skipTalk();
        room.dress(false);
        // The same outfit is graded twice, before and after the skill level is raised, so the
        // difference is the bonus alone.
        const Grade outfit = gradeFor(room.scene().getDressScore());
        profile.miniGames[0].skillLevel = 5;
        const int bonus = profile.getSkillEffect(GameNumber::Quiz);
        const Grade total = gradeFor(room.scene().getDressScore());
        // The rest of the test needs a bonus worth exactly one star. A change to item scores or
        // skill effects that breaks this stops the test here.
        ASSERT_EQ(total.stars, outfit.stars + 1);

        player.tap("finish");
        // Three seconds pass before the count, then the count for the outfit's grade, then 0.3
        // seconds into the rest. If seconds() were 2, that would be 5.3. The counter must still
        // hold half a second later, before the bonus starts to climb.
        player.step(3 + outfit.seconds() + 0.3);
        const int resting = scoreOnCounter();
        player.step(0.5);
        EXPECT_EQ(scoreOnCounter(), resting);
        EXPECT_EQ(Player::findOfClass<ProgressTimer>()->getPercentage(), outfit.percent);
        player.step(2);
        player.look("bonus");
        EXPECT_EQ(Player::findOfClass<ProgressTimer>()->getPercentage(), total.percent);
        EXPECT_TRUE(seesText(fmt::format("skill + {}", bonus)));

        room.waitForConfirmButton();
        player.look("suggestion");
        EXPECT_EQ(scoreOnCounter(), room.scene().getDressScore());
        EXPECT_EQ(starsLit("star_0"), total.stars);
        EXPECT_TRUE(Player::sees("good"));
        EXPECT_THAT(dynamic_cast<RQSprite&>(Player::require("clothes_icon")).getSpriteFileName(), HasSubstr("_icon"));
    });
}

TEST_F(DressingRoom, ATabChosenBeforeTheGuestHasComeFillsItsListWhenSheDoes)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(guestWishingFor(_eThemeType::Live).pose);
        player.tap("skip.png");
        player.step(0.3);
        ASSERT_TRUE(Player::sees("new102"));
        // Makes sure the tab is tapped while there is no model yet; otherwise the test would pass
        // without covering the early choice.
        ASSERT_EQ(room.scene().getModel(), nullptr);
        player.tap("skirt_kind.png");
        room.waitForDrawer();
        EXPECT_EQ(room.scene().getItemIcon(1)->getUserString(), "skirt");
    });
}

TEST_F(DressingRoom, AnItemStillFlyingWhenTheOutfitIsHandedInStaysOff)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(guestWishingFor(_eThemeType::School).pose);
        room.skipTalk();
        room.dress();
        // A copy, so it keeps the outfit as it was before the drag.
        const DressState handedIn = room.model().dressData;
        // Has to differ from the skirt already worn: 1 gives 2, and 4 gives 1. With the same item,
        // landing would change nothing and the last check would prove nothing.
        const int other = room.model().getItem("skirt") == 1 ? 2 : 1;
        const Vec2 icon = middleOf(room.reach("skirt", other));
        player.drag(icon, icon - Vec2(300, 0));
        // No step between the drag and this tap, so the item is still on its way.
        player.tap("finish");
        player.step(1);
        EXPECT_EQ(room.model().dressData, handedIn);
    });
}

TEST_F(DressingRoom, AnItemLandsOnTheGuestEvenIfASnapshotIsTakenWhileItFlies)
{
    play([](Player& player) {
        DressingPlayer room(player);
        _ClientInfo& guest = guestWishingFor(_eThemeType::Live);
        // Set through the reference into the profile, and before entering, so that the scene meets
        // a sitting guest.
        guest.pose = "client_sit";
        room.enterWith(guest.pose);
        room.skipTalk();
        const Vec2 icon = middleOf(room.reach("skirt", 3));
        player.drag(icon, icon - Vec2(300, 0));
        player.tap("camera.png");
        player.step(1);
        // Checked during the snapshot and again after it closes, so neither hiding nor restoring
        // the controls may drop the item.
        EXPECT_EQ(room.model().getItem("skirt"), 3);
        player.tap("close.png");
        player.step(0.5);
        EXPECT_EQ(room.model().getItem("skirt"), 3);
    });
}

TEST_F(DressingRoom, TheFirstVisitsGuideComesBackAfterASnapshotUntilItIsTapped)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(guestWishingFor(_eThemeType::Holiday).pose);
        room.skipTalk();
        ASSERT_TRUE(Player::sees("new102"));
        // Checks on each use that the guide is hidden while the snapshot is up; the callers check
        // whether it returns.
        const auto snapshot = [&] {
            player.tap("camera.png");
            player.step(1);
            EXPECT_FALSE(Player::sees("new102"));
            player.tap("close.png");
            player.step(0.5);
        };
        snapshot();
        EXPECT_TRUE(Player::sees("new102"));

        player.tap(kDesignSize.center());
        player.step(0.5);
        ASSERT_FALSE(Player::sees("new102"));
        snapshot();
        EXPECT_FALSE(Player::sees("new102"));
    });
}

TEST_F(DressingRoom, StarsCannotBeTakenWithoutServingTheGuest)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(guestWishingFor(_eThemeType::Sport).pose);
        room.skipTalk();
        room.dress();
        player.tap("finish");
        RQSprite& confirm = room.waitForConfirmButton();
        player.key(Key::Back);
        player.step(1);
        // Back must not leave once the score has been given. Stopping here also keeps the confirm
        // reference from being used after its scene has gone.
        ASSERT_EQ(player.getScene(), static_cast<int>(GameNumber::DressingRoom));

        player.tap(confirm);
        player.waitForScene(GameNumber::Shop);
        room.enterWith(guestWishingFor(_eThemeType::Office, 2).pose);
        room.skipTalk();
        EXPECT_FALSE(Player::sees("new102")) << "the guide is for the first guest only";
        // Before an outfit is handed in, Back does leave the room.
        player.key(Key::Back);
        player.waitForScene(GameNumber::Shop);
    });
}

TEST_F(DressingRoom, TheWornMarkFollowsTapsDragsAndTheResetButton)
{
    play([](Player& player) {
        DressingPlayer room(player);
        Settings::getInstance().save(marks::newItemKey("shoe"), true);
        room.enterWith(Model::kOwnerName);
        room.waitForDrawer();
        // Icon tags count from 0 and items from 1, so a mark on the icon tagged 1 means item 2.
        // Zero is left to mean no mark.
        const auto markedItem = [] {
            const Node* mark = Player::find("select.png");
            return mark ? mark->getParent()->getTag() + 1 : 0;
        };
        const auto dragOut = [&](int item, float distance) {
            const Vec2 icon = middleOf(*room.scene().getItemIcon(item));
            player.drag(icon, icon - Vec2(distance, 0));
            player.step(0.7);
        };

        EXPECT_TRUE(Player::sees("newskill.png"));
        room.wear("shoe", 1);
        EXPECT_FALSE(Player::sees("newskill.png"));
        EXPECT_FALSE(Settings::getInstance().getBool(marks::newItemKey("shoe")));
        EXPECT_EQ(markedItem(), 1);
        // The distance that counts as taking an item out lies between the two drags: 140 leaves
        // the mark on item 1, 200 moves it to item 2.
        dragOut(2, 140);
        EXPECT_EQ(markedItem(), 1) << "let go too near";
        dragOut(2, 200);
        EXPECT_EQ(markedItem(), 2);
        player.tap("reset.png");
        EXPECT_EQ(markedItem(), 0);
        // Reset does not leave every category at 0: the underwear goes back to item 1.
        EXPECT_EQ(room.model().getItem("underwear"), 1);
    });
}

// Two separate plays, so the second sees only what the first left behind on finishing. Only
// clothes and pants are picked here; shoe 7 and skirt 0 are expected without the test ever
// choosing them.
TEST_P(DressingRoomScreens, TheOwnersOutfitSurvivesARestart)
{
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith("");
        room.waitForDrawer();
        room.wear("clothes", 2);
        room.wear("pants", 3);
        player.tap("finish");
        player.waitForScene(GameNumber::Shop);
    });
    play([](Player& player) {
        DressingPlayer room(player);
        room.enterWith(Model::kOwnerName);
        EXPECT_THAT(room.model().dressData,
                    testing::IsSupersetOf(DressState{{"clothes", 2}, {"pants", 3}, {"shoe", 7}, {"skirt", 0}}));
    });
}

} // namespace
} // namespace vellory
