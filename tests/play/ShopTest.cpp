/*
 * Plays the shop scene itself: guests and their letters, the night, decorations, gifts, the album
 * and the rating present. Long stretches of play are shortened by comeHomeWith, which writes a
 * finished dressing into the profile and jumps back to the shop. Three guests make up a day, after
 * which the night runs and the next day begins. ShopPlayer does the tapping and waiting, and the
 * checks read both the scene and the UserInfo singleton. A further play() in the same case starts
 * from the saved profile and shows what was kept.
 */
#include "content/profile/UserInfo.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "framework/utils/Nodes.h"
#include "framework/widgets/QVSnapshotLayer.h"
#include "framework/widgets/QVToolbar.h"
#include "framework/widgets/RQSprite.h"
#include "play/support/DressingPlayer.h"
#include "play/support/PlayTest.h"
#include "play/support/ShopPlayer.h"
#include "shell/Common.h"
#include "shell/PBase.h"
#include "shell/Stores.h"
#include "shop/dressing/DressLayer.h"
#include "shop/model/Model.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace vellory {
namespace {

using testing::EndsWith;

// Numbers by which ShopPlayer picks a decoration from the menu. They have to agree with the menu's
// own numbering, and the one after the sofa is used as well, for the refusal.
constexpr int kHatStand = 1;
constexpr int kPlainMirror = 15;
constexpr int kHeartMirror = 16;
constexpr int kStrawberrySofa = 43;

UserInfo& profile()
{
    return *UserInfo::getInstance();
}

// Asked anew at each call, since the visible part differs from device to device.
Rect screen()
{
    return Director::getInstance().getVisibleRect();
}

// Gives the bytes of a file in the writable folder, or an empty string if there is none. A caller
// comparing two results should first make sure the earlier one isn't empty, or two missing files
// would count as equal.
std::string saved(const char* name)
{
    const std::string path = FileUtils::getWritablePath() + name;
    return FileUtils::fileExists(path) ? *FileUtils::read(path) : "";
}

/// Comes home as the dressing room does, with any picture of the pack for her photo.
void comeHomeWith(Player& player, int stars, const char* photo)
{
    // Takes one waiting guest off the day, so the third call of a day brings on the night.
    profile().setClientIsServiced(ShopPlayer::waitingGuest().c_str());
    profile().pendingStars = stars;
    profile().returnSource = UserInfo::kFromDressingRoom;
    // Without a photo no new picture is written, and the shop then has no thank-you letter to
    // show.
    if (photo)
        FileUtils::write(FileUtils::getWritablePath() + "new_guest.png", *FileUtils::read(photo));
    // The jump comes last, because the shop acts on the guest, the stars and the return source
    // when it is entered.
    player.jumpTo(GameNumber::Shop);
}

void expectOnScreen(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        EXPECT_TRUE(Player::isOnScreen(Player::require(name))) << name;
}

// Climbs from the node to the root. A node counts as within itself, and a null node is within
// nothing.
bool isWithin(const Node* node, const Node& ancestor)
{
    for (; node; node = node->getParent())
        if (node == &ancestor)
            return true;
    return false;
}

/// Whatever stands on the screen rather than in the room is within it, apart from the menu of decorations while it is
/// closed, the icons that its list scrolls out of sight, and the turning rays behind a present.
void expectControlsOnScreen()
{
    // The parent of the background holds all that scrolls with the room, which may reach beyond
    // the screen's edges.
    const Node& room = *Player::require("bg").getParent();
    const Node& menu = Player::require("UI/menu.png");
    const bool menuOpen = Player::isOnScreen(menu);
    // Picks the nodes that draw something; plain containers may be larger than the screen without
    // harm. A sprite with the picture of the rays fails the first test and is neither a label nor
    // a skeleton, so it is left out.
    const auto isDrawing = [](Node& node) {
        return (dynamic_cast<Sprite*>(&node) && !pictureOf(node).ends_with("button/light.png")) ||
               dynamic_cast<Label*>(&node) || dynamic_cast<SkeletonNode*>(&node);
    };
    for (Node* node : Player::findAll(isDrawing)) {
        // With the menu closed, the menu and all in it are passed over. With it open, the menu
        // itself is checked but its contents are not, since the list may have scrolled them away.
        if (isWithin(node, room) || (isWithin(node, menu) && (!menuOpen || node != &menu)))
            continue;
        EXPECT_TRUE(Player::isOnScreen(*node)) << node->getName() << pictureOf(*node);
    }
}

/// Taps a spot of the room where nobody stands.
void tapWall(Player& player)
{
    player.tap(screen().at({0.02f, 0.8f}));
}

// Cases written with TEST_F use the first class and run once; those with TEST_P use the second and
// run for each device it is instantiated with.
class Shop : public PlayTest {};
class ShopOnDevice : public DevicePlayTest {};
VELLORY_ON_EVERY_DEVICE(ShopOnDevice);

TEST_P(ShopOnDevice, TheFirstDayLeadsFromTheSkinChoiceThroughTheNightToTheSecond)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        player.jumpTo(GameNumber::Shop);
        player.step(1);
        player.look("shop-skin");
        expectOnScreen({"skip_text.png", "role_head02.png", "role_head03.png"});
        expectControlsOnScreen();
        tapWall(player);
        shop.chooseSkin(2);
        player.look("shop-first-guide");
        EXPECT_THAT(pictureOf(Player::require("role_head")), EndsWith("role_head02.png"));
        expectOnScreen({"new101", "role_head", "star_plate", "calendar", "invitation_icon", "UI/icon.png"});
        expectControlsOnScreen();

        // The three guests of the first day, each one visited, dressed, and thanked for with a
        // letter that is accepted.
        for (int served = 1; served <= 3; ++served) {
            shop.visit(ShopPlayer::waitingGuest());
            DressingPlayer(player).serveGuest();
            ASSERT_TRUE(shop.waitForStars());
            player.look("shop-letter");
            expectOnScreen({"thanks_letter", isChinese() ? "thanks_text_cn" : "thanks_text"});
            expectControlsOnScreen();
            // Read after the stars have arrived, when the label has to agree with the profile's
            // total.
            EXPECT_EQ(Player::textOf("star_label"), std::to_string(profile().stars));
            shop.answerLetter(true);
            EXPECT_EQ(Player::sees("new201"), served == 2);
            // No picture is taken after the third guest, because the day is then ending and the
            // night gets its own below.
            if (served < 3)
                player.look(served == 1 ? "shop-photo-wall" : "shop-last-guest");
        }

        player.step(2);
        player.look("shop-night");
        expectOnScreen({"UI/closed.png"});
        // The invitation leads to the contest by day. Tapped during the night it must do nothing,
        // or waitForMorning would find itself in another scene.
        player.tap(shop.node("invitation_icon"));
        shop.waitForMorning();
        player.look("shop-morning");
        EXPECT_EQ(Player::textOf("keey_days_lbl"), "2");
        expectOnScreen({"new301", "function_course"});
        expectControlsOnScreen();

        shop.visit(ShopPlayer::waitingGuest());
        // The guest is served badly this time, so the stars bring no letter and the result is
        // false.
        DressingPlayer(player).serveGuest(false);
        EXPECT_FALSE(shop.waitForStars());
        tapWall(player);
        player.look("shop-contest-guide");
        expectOnScreen({"new401"});
        // The guide to the contest is given time before the tap on the wall sends it away and the
        // guide to the decorations takes its place.
        player.step(5);
        tapWall(player);
        player.step(0.6);
        player.look("shop-decoration-guide");
        EXPECT_FALSE(Player::sees("new401"));
        expectOnScreen({"new402"});
        expectControlsOnScreen();
    });
    // On the second start the skin choice and the contest guide are done with, while the chosen
    // portrait, the day and the pinned photo are still there.
    play([](Player& player) {
        player.jumpTo(GameNumber::Shop);
        EXPECT_FALSE(Player::sees("skip_text.png") || Player::sees("new401"));
        EXPECT_THAT(pictureOf(Player::require("role_head")), EndsWith("role_head02.png"));
        EXPECT_EQ(Player::textOf("keey_days_lbl"), "2");
        EXPECT_TRUE(Player::sees("old_guest.png"));
    });
}

TEST_P(ShopOnDevice, DecorationsAreBoughtRefusedSwappedAndKept)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        // Brings the balance to exactly 110, whatever the profile started with. The hat stand
        // costs 5, which leaves the 105 expected on the label.
        profile().addStars(110 - profile().stars);
        shop.enter();
        shop.setMenuOpen(true);
        expectOnScreen({"UI/menu.png", "UI/icon.png"});
        shop.chooseDecoration(kHatStand);
        player.look("shop-menu");
        expectOnScreen({"show_stand03"});
        expectControlsOnScreen();
        EXPECT_EQ(Player::textOf("star_label"), "105");

        // Swaps one mirror for the other and back. All the choices together have to use up the 105
        // stars to the last one, so a wrong charge for any of them would show in the balance.
        shop.chooseDecoration(kHeartMirror);
        shop.chooseDecoration(kPlainMirror);
        EXPECT_THAT(pictureOf(shop.node("mirror")), EndsWith("/mirror.png"));
        shop.chooseDecoration(kHeartMirror);
        shop.chooseDecoration(kStrawberrySofa);
        EXPECT_EQ(profile().stars, 0);

        // With no stars left, the next sofa is refused. Confirming the notice also closes the
        // menu.
        shop.chooseDecoration(kStrawberrySofa + 1);
        player.look("shop-refused");
        ASSERT_TRUE(Player::sees("text02.png"));
        expectControlsOnScreen();
        player.tap("confirm_icon.png");
        player.step(1);
        EXPECT_FALSE(Player::isOnScreen(Player::require("UI/menu.png")));

        // The refusal called off what the shop had under way, but the controls still make way for the banner.
        const RQLayer& bottom = *player.getSceneRoot()->getBottomOverlay();
        // Where the lower controls stand while the advertising banner is shown: their saved place,
        // raised by the banner's height and 10 more.
        const float raised = bottom.getSavedPosition().y + Common::getAdsSize().height + 10;
        EXPECT_FLOAT_EQ(bottom.getPosition().y, raised);
        // The portrait opens a dialog, during which the controls return to their saved place.
        // Closing it has to raise them by the same amount again.
        player.tap("role_head");
        player.step(1);
        EXPECT_FLOAT_EQ(bottom.getPosition().y, bottom.getSavedPosition().y);
        player.tap("close");
        player.step(1);
        EXPECT_FLOAT_EQ(bottom.getPosition().y, raised);
    });
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        EXPECT_TRUE(Player::sees("show_stand03"));
        EXPECT_THAT(pictureOf(shop.node("mirror")), EndsWith("/mirror01.png"));
        EXPECT_THAT(pictureOf(shop.node("sofa02")), EndsWith("/sofa01_2.png"));
        shop.setMenuOpen(true);
        // A decoration already bought has no price tag, so its icon has no children after the
        // restart either.
        EXPECT_TRUE(shop.scrollToDecoration(kStrawberrySofa).getChildren().empty()) << "it has a price again";
    });
}

TEST_P(ShopOnDevice, TheGiftTellsItsWaitAndOpensOnceWhenDue)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        // One day left means the box tells the wait instead of opening.
        profile().giftLeftDays = 1;
        shop.enter();
        player.tap("gift");
        player.step(1);
        player.look("shop-gift-wait");
        expectControlsOnScreen();
        EXPECT_EQ(Player::textOf("gift_time"), isChinese() ? "还剩1天" : "1 day left");

        // The shop is entered again so that it takes up the changed wait.
        profile().giftLeftDays = 0;
        shop.enter();
        const std::size_t owned = profile().earnedItems.size();
        player.tap("gift");
        player.step(2.5);
        player.look("shop-gift-opened");
        expectControlsOnScreen();
        // Puts the opened present away, so that the tap after it reaches the box and not the
        // reward.
        player.tap(screen().center());
        player.step(1.4);
        player.tap("gift");
        // Compared with the count from before the first tap: the second tap must not have added
        // another item.
        EXPECT_EQ(profile().earnedItems.size(), owned + 1);
    });
    play([](Player&) {
        // Opening the gift has started a new wait, and this is saved along with the item.
        EXPECT_GT(profile().giftLeftDays, 0);
        // An empty list is stored as an empty text, which reads back as one empty name.
        EXPECT_EQ(std::ranges::count_if(profile().earnedItems, [](const std::string& item) { return !item.empty(); }),
                  1);
    });
}

TEST_P(ShopOnDevice, AKeptPhotoIsMarkedUntilItHasBeenSeenInTheAlbum)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        shop.tapInPopupMenu("button/camera.png");
        player.look("shop-snapshot");
        // The shop's guide, gift and portrait must not get into the photograph.
        EXPECT_FALSE(Player::sees("new101") || Player::sees("gift") || Player::sees("role_head"));
        player.tap("snapshot/album.png");
        player.tap("snapshot/close.png");
        // Leaving the camera brings the gift and the rating present back, and the photo kept a
        // moment ago sets the mark.
        EXPECT_TRUE(Player::sees("tip_mark") && Player::sees("gift") && Player::sees("rategift"));
    });
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // The mark survives a restart while the photo hasn't been looked at; the checks after it
        // depend on that.
        ASSERT_TRUE(Player::sees("tip_mark"));
        shop.openAlbum();
        player.look("shop-album");
        expectOnScreen({"photo_album"});
        EXPECT_FALSE(Player::sees("UI/put_away.png")) << "the page has no close button of its own";
        expectControlsOnScreen();

        player.tap("icon_album_photo_1.png");
        player.look("shop-album-photo");
        expectControlsOnScreen();
        EXPECT_TRUE(Player::sees("snapshot/album.png") && Player::sees("snapshot/photos.png"));
        // Clears the earlier events, because what counts is whether closing the photo asks for the
        // banner. The album is still open under it, so it must not.
        player.forgetEvents();
        player.tap("snapshot/close.png");
        EXPECT_TRUE(player.sent(HostAction::ShowBanner).empty());
        // The Back key closes the album, which takes the mark away and gives the shop its controls
        // back.
        player.key(Key::Back);
        player.step(1.5);
        EXPECT_FALSE(Player::sees("photo_album") || Player::sees("tip_mark"));
        EXPECT_TRUE(Player::sees("gift") && Player::sees("button/menu.png"));
    });
    // That the photo has been seen is saved too, so the mark doesn't return.
    play([](Player& player) {
        ShopPlayer(player).enter();
        EXPECT_FALSE(Player::sees("tip_mark"));
    });
}

TEST_F(Shop, TheAlbumFillsItsFirstPlacesWithTheSlotsThatHoldPhotos)
{
    play([](Player& player) {
        // Slot 2 holds a small photo, slot 4 a large one; slot 3 has lost its photo.
        const auto keep = [](const std::string& name, const char* picture) {
            FileUtils::write(FileUtils::getWritablePath() + name, *FileUtils::read(picture));
        };
        // Each of these slots gets a photo and its icon. Slot 3 gets an icon alone below, so it
        // has to be passed over.
        for (const int slot : {2, 4}) {
            const std::string photo = fmt::format("album_photo_{}.png", slot);
            keep(photo, slot == 2 ? "button/home.png" : "appIcon.png");
            keep("icon_" + photo, "game/p001_main/UI/icon.png");
        }
        keep("icon_album_photo_3.png", "game/p001_main/UI/icon.png");

        ShopPlayer shop(player);
        shop.enter();
        shop.openAlbum();
        // Tells which slot's photo lies in a place of the album, read from the tag of the first
        // sprite there, or 0 for an empty place. Slots 2, 3 and 4 give 2 in the first place, 4 in
        // the second and nothing in the third.
        const auto slotIn = [&](int place) {
            const Node& layer = shop.node(fmt::format("album_layer_{}", place));
            return layer.getChildren().empty()
                       ? 0
                       : static_cast<int>(dynamic_cast<RQSprite&>(*layer.getChildren().front()).getUserTag());
        };
        EXPECT_EQ(slotIn(1), 2);
        EXPECT_EQ(slotIn(2), 4);
        EXPECT_EQ(slotIn(3), 0);

        // The second place holds slot 4, so place and slot differ here. Opening by the number of
        // the place would show slot 2's small picture, and the size checked below tells them
        // apart.
        player.tap(*shop.node("album_layer_2").getChildren().front());
        const auto* viewer = Player::findOfClass<QVSnapshotLayer>();
        ASSERT_TRUE(viewer && viewer->isVisible());
        EXPECT_TRUE(std::ranges::any_of(viewer->getChildren(), [](const Node* child) {
            return dynamic_cast<const Sprite*>(child) && child->getContentSize() == Size(144, 144);
        }));
    });
}

TEST_F(Shop, TheAlbumsCloseTargetStaysUnseenUnderAFingerAndAfterIt)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // Looks the target up afresh at each use. The return type is spelled out because a lambda
        // would otherwise return the node by value.
        const auto target = [&]() -> const Node& {
            return *Nodes::findChildByTag(&shop.node("photo_album"), QVToolbar::kCloseButtonTag);
        };

        shop.openAlbum();
        // Beside the page's lower left corner, where the target sticks out from under it.
        const Vec2 beside = worldBoxOf(target()).origin + Vec2(10, 10);
        // Makes sure the finger comes down on the part that sticks out, not on the page, which
        // would prove nothing about the target.
        ASSERT_FALSE(worldBoxOf(shop.node("photo_album")).contains(beside));
        // From here on the events hold just this one closing, whose sound is counted below.
        player.forgetEvents();
        // The finger is held down for half a second, so that a highlight fading in under it would
        // have become visible.
        player.down(1, beside);
        player.step(0.5);
        EXPECT_EQ(int{target().getDisplayedOpacity()}, 0) << "while the finger is down";
        player.up(1, beside);
        EXPECT_EQ(int{target().getDisplayedOpacity()}, 0) << "once the finger has lifted";
        player.step(1.5);
        EXPECT_FALSE(Player::sees("photo_album"));
        EXPECT_EQ(std::ranges::count(player.events().sounds, "sound/close.mp3"), 1);

        shop.openAlbum();
        player.look("shop-album-again");
        EXPECT_TRUE(Player::sees("photo_album"));
        EXPECT_EQ(int{target().getDisplayedOpacity()}, 0) << "when the album opens again";
    });
}

TEST_P(ShopOnDevice, TheRoomScrollsToBothItsEdgesAndNoFurther)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // Dragging left brings up the room's right edge, dragging right its left one. The second
        // round starts from the far end and so crosses the whole room.
        for (const float direction : {-1.0f, 1.0f}) {
            for (int flings = 0; flings < 6; ++flings) {
                player.drag(screen().center(), screen().center() + Vec2(280 * direction, 0), 0.1);
                player.step(1);
            }
            const Rect room = worldBoxOf(shop.node("bg"));
            // The edge of the room has to meet the edge of the screen: a gap would mean it
            // scrolled too far, a remainder that it stopped short.
            EXPECT_NEAR(direction < 0 ? room.maxX() - screen().maxX() : room.minX() - screen().minX(), 0, 0.5);
            EXPECT_NEAR(room.size.height, screen().size.height, 0.5);
        }
    });
}

TEST_F(Shop, TheNextVisitOpensWhereThePlayerLeftTheRoomNotWhereTheNightSlidIt)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        shop.scrollTo("trophy_bg");
        // The place where the player left the room, taken before the guests and the night move
        // anything.
        const float left = worldBoxOf(shop.node("bg")).minX();
        for (int guest = 0; guest < 3; ++guest)
            comeHomeWith(player, 1, nullptr);
        shop.waitForMorning();
        // Without a clear shift during the night, the comparison at the end would pass even if the
        // room stayed where the night had put it.
        ASSERT_GT(std::abs(worldBoxOf(shop.node("bg")).minX() - left), 100) << "the night took the room elsewhere";

        shop.enter();
        EXPECT_NEAR(worldBoxOf(shop.node("bg")).minX(), left, 0.5);
    });
}

TEST_F(Shop, OnlyASavedLetterReplacesThePinnedPhoto)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // Three stars are enough for a letter, and accepting it pins this photo.
        comeHomeWith(player, 3, "appIcon.png");
        ASSERT_TRUE(shop.waitForStars());
        shop.answerLetter(true);
        const std::string pinned = saved("old_guest.png");
        ASSERT_FALSE(pinned.empty());

        // Two stars bring no letter, so this guest's photo must not reach the wall.
        comeHomeWith(player, 2, "button/home.png");
        EXPECT_FALSE(shop.waitForStars());
        // Four stars bring a letter again, but the Back key dismisses it without saving. This is
        // the day's third guest, so the night follows.
        comeHomeWith(player, 4, "button/home.png");
        ASSERT_TRUE(shop.waitForStars());
        player.key(Key::Back);
        shop.waitForMorning();
        shop.enter();
        // Compared as a truth value, which keeps the bytes of two pictures out of the failure
        // message.
        EXPECT_TRUE(saved("old_guest.png") == pinned);
    });
}

TEST_F(Shop, TheNightComesEvenWhenTheLastLetterHasNoPhoto)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // Three guests who are well served but bring no photo, so there is no letter whose answer
        // could start the night.
        for (int guest = 0; guest < 3; ++guest)
            comeHomeWith(player, 5, nullptr);
        shop.waitForMorning();
        // One night has passed: the second day has begun, and one day counts towards the
        // achievement.
        EXPECT_EQ(profile().keepShopDays, 2);
        EXPECT_EQ(profile().getAchieventData(kShopDays)->progress, 1);
        // Leaving for the welcome scene shows that the shop's menu works again after the night.
        shop.tapInPopupMenu("button/home.png");
        player.waitForScene(GameNumber::Welcome);
    });
}

TEST_F(Shop, TappingWildlyThroughTheLetterAndTheNightCountsOneDay)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        comeHomeWith(player, 1, nullptr);
        comeHomeWith(player, 1, nullptr);
        comeHomeWith(player, 5, "appIcon.png");
        // Opens the decorations just before the letter arrives, so that both compete for the
        // screen.
        player.tap("UI/icon.png");
        ASSERT_TRUE(shop.waitForStars());

        // Both spots are noted before the first tap, since the letter may be on its way out when
        // the later ones land.
        const Vec2 save = worldBoxOf(Player::require("thanks_save")).center();
        const Vec2 cancel = worldBoxOf(Player::require("thanks_cancel")).center();
        for (const Vec2& button : {save, save, cancel})
            player.tap(button);
        // Without a seed the generator gives the same sequence in each run, so a failure can be
        // repeated.
        std::minstd_rand random;
        std::uniform_real_distribution<float> fraction;
        // Taps for 9 seconds of play time, long enough to cover the night. The loop relies on the
        // taps themselves to move that time on.
        for (const double dawn = player.getTime() + 9; player.getTime() < dawn;)
            player.tap(screen().at({fraction(random), fraction(random)}));

        player.step(3);
        // Day 2 and not 3: neither the doubled answer nor the taps may start the night twice.
        EXPECT_EQ(Player::textOf("keey_days_lbl"), "2");
        EXPECT_FALSE(Player::isOnScreen(Player::require("UI/menu.png")));
        // A guest can still be visited, so the shop hasn't been left locked.
        shop.visit("client_sit");
    });
}

TEST_F(Shop, ADecorationDraggedOutOfTheMenuIsPutAwayAndTheClosingTapDressesNobody)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        // Five stars, the price of the hat stand.
        profile().addStars(5);
        shop.enter();
        shop.setMenuOpen(true);
        shop.chooseDecoration(kHatStand);
        const Vec2 icon = worldBoxOf(shop.scrollToDecoration(kHatStand)).center();
        // Dragging the icon 200 to the left takes it out of the menu, which removes the decoration
        // from the room.
        player.drag(icon, icon - Vec2(200, 0));
        player.step(1);
        EXPECT_FALSE(Player::sees("show_stand03"));

        // Entering the shop again shows that the removal went into the profile and not just the
        // scene.
        shop.enter();
        EXPECT_FALSE(Player::sees("show_stand03"));
        shop.scrollTo("master_area");
        shop.setMenuOpen(true);
        // With the menu open, a tap outside it closes the menu and does no more. Were it passed on
        // to the owner beneath, the scene would change.
        player.tap(shop.node("master_area"));
        player.step(1);
        EXPECT_EQ(player.getScene(), static_cast<int>(GameNumber::Shop));
    });
}

TEST_F(Shop, AnIdeaBubbleAndTheInvitationLeadToTheirScenes)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        player.waitFor("client_stand01_want_clothes");
        player.step(0.5);
        player.look("shop-idea");
        player.tap("client_stand01_want_clothes");
        player.waitForScene(GameNumber::DressingRoom);
        // The model is the guest whose bubble was tapped; the name is the bubble's without its
        // ending.
        EXPECT_EQ(DressLayer::getModelName(), "client_stand01");

        shop.enter();
        player.tap("invitation_icon");
        player.waitForScene(GameNumber::Contest);
        // The invitation takes the owner herself to the contest, so the model set by the previous
        // visit must have been replaced.
        EXPECT_EQ(DressLayer::getModelName(), Model::kOwnerName);
    });
}

TEST_F(Shop, AfterTheLastGiftTheBoxStaysAwayAndTheNoticeShowsOnce)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        // Recognises the notice by how its text begins, in whichever label it stands.
        const auto seesNotice = [] {
            return !Player::findAll([](Node& node) {
                        const auto* label = dynamic_cast<Label*>(&node);
                        return label && label->getString().starts_with("Bravo!");
                    }).empty();
        };
        shop.enter();
        // Takes the gifts one after another until the profile says there are none left.
        while (!profile().isAllGiftReceived())
            profile().receiveGift();
        comeHomeWith(player, 1, nullptr);
        player.step(1);
        player.look("shop-all-gifts");
        EXPECT_TRUE(seesNotice());

        // The second return must not repeat the notice, and after the third the new day must not
        // bring the box back.
        comeHomeWith(player, 1, nullptr);
        EXPECT_FALSE(seesNotice());
        comeHomeWith(player, 1, nullptr);
        shop.waitForMorning();
        EXPECT_FALSE(Player::sees("gift"));
    });
}

TEST_P(ShopOnDevice, RatingIsRewardedOnlyOnce)
{
    play([](Player& player) {
        ShopPlayer(player).enter();
        const int before = profile().stars;
        const Node& present = Player::require("box");
        // The spot is kept because the present is gone by the second visit, when there is no node
        // left to tap.
        const Vec2 box = worldBoxOf(present).center();
        for (int visit = 0; visit < 2; ++visit) {
            // The second time, where the present was.
            visit == 0 ? player.tap(present) : player.tap(box);
            player.background();
            // Six seconds away are over the five needed for the reward.
            player.foreground(6);
            player.step(4);
            // Holds after both visits: the first earns 30 stars and the second adds nothing to
            // them.
            EXPECT_EQ(profile().stars, before + 30);
            ShopPlayer(player).enter();
        }
    });
    play([](Player& player) {
        ShopPlayer(player).enter();
        EXPECT_FALSE(Player::sees("rategift"));
        const int before = profile().stars;
        // Calls the handler directly, without a present to tap. The reward is withheld there as
        // well, not just by hiding the box.
        player.getSceneRoot()->on5StarsRateClosed();
        player.step(1);
        EXPECT_EQ(profile().stars, before);
    });
}

// What the host answers, whether the rating present then appears, and after how many seconds its
// close button does. Where the present stays away, the time is unused and set to 0.
struct OnlineParameters {
    const char* text;
    bool shown;
    double closeAfter;
};

TEST_F(Shop, TheRatingGiftAndItsCloseButtonFollowTheOnlineParameters)
{
    // The button comes after 7 seconds unless the text holds a number for it: an empty text, a
    // list, broken JSON and a number in quotes all leave the 7. The present is hidden by false and
    // also by 1, which is not a boolean.
    for (const OnlineParameters& parameters : {OnlineParameters{"", true, 7},
                                               {R"({"buttCloseCountdown":3})", true, 3},
                                               {R"({"ifButtShow":false,"buttCloseCountdown":3})", false, 0},
                                               {R"({"ifButtShow":1})", false, 0},
                                               {"[3]", true, 7},
                                               {R"({"buttCloseCountdown":"3"})", true, 7},
                                               {"{", true, 7}}) {
        SCOPED_TRACE(parameters.text);
        play([&parameters](Player& player) {
            // The answer has to be in place before the shop is entered, because the shop decides
            // by it what to show.
            player.answer(HostAction::GetOnlineParameters, parameters.text);
            player.jumpTo(GameNumber::Shop);
            EXPECT_EQ(Player::sees("rategift"), parameters.shown);
            if (!parameters.shown)
                return;
            // Counted from the shop's coming on stage, as its fade begins.
            const double shown = player.getTime() - 0.8;
            // The skin choice comes up in the first run alone; later runs share the profile in
            // which it has been made.
            if (Player::sees("skip_text.png"))
                ShopPlayer(player).chooseSkin(1);
            player.waitFor("5rate/giftbox_close.png", 10);
            EXPECT_NEAR(player.getTime() - shown, parameters.closeAfter, 0.05);
            player.forgetEvents();
            player.tap("5rate/giftbox_close.png");
            EXPECT_THAT(player.sent(HostAction::OpenUrl), testing::IsEmpty());
            EXPECT_FALSE(Player::sees("rategift"));
            player.jumpTo(GameNumber::Shop);
            // Closing the present lasts for this run. The next one starts with it shown again,
            // which the following cases need.
            EXPECT_FALSE(Player::sees("rategift"));
        });
    }
}

// One trip to the store page: whether there is a network, how long after the tap the player
// leaves, how long the player stays away, and whether stars are due.
struct StoreVisit {
    bool network;
    double secondsBeforeLeaving;
    double secondsAway;
    bool rewarded;
};

TEST_F(Shop, OnlyAVisitToTheStorePageOfFiveSecondsIsRewarded)
{
    // Each of the first three cases misses by one condition: a stay just short of 5 seconds,
    // leaving too long after the tap, and no network. The rewarded case has to come last, since
    // the runs share a profile and the present is gone once it has been rewarded.
    for (const StoreVisit& visit :
         {StoreVisit{true, 0.5, 4.999, false}, {true, 2.5, 60, false}, {false, 0.5, 60, false}, {true, 0.5, 5, true}}) {
        SCOPED_TRACE(testing::Message() << visit.network << " " << visit.secondsBeforeLeaving << " "
                                        << visit.secondsAway);
        play([&visit](Player& player) {
            player.answer(HostAction::IsNetworkAvailable, visit.network ? "Y" : "N");
            ShopPlayer(player).enter();
            const int before = profile().stars;
            // Drops the events of entering, so that the links and messages checked below come from
            // the tap on the box.
            player.forgetEvents();
            player.tap("box");
            if (visit.network) {
                EXPECT_THAT(player.sent(HostAction::OpenUrl), testing::ElementsAre(storePageLink()));
            } else {
                // Without a network no page is opened, and a message asks the player to connect
                // first.
                EXPECT_THAT(player.sent(HostAction::OpenUrl), testing::IsEmpty());
                EXPECT_THAT(player.sent(HostAction::ShowMessage), testing::ElementsAre("请连接网络后进行五星好评!"));
            }
            player.step(visit.secondsBeforeLeaving);
            player.foreground(visit.secondsAway);
            player.step(4);
            // The 30 stars arrive within the 4 seconds waited above; in the other cases the
            // balance stays as it was.
            EXPECT_EQ(profile().stars, before + (visit.rewarded ? 30 : 0));
        });
    }
}

} // namespace
} // namespace vellory
