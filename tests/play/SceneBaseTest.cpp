// What every scene shares: the banner and the controls that make way for it, the snapshot with what can be done with
// the picture, and the information dialog.
#include "content/tables/CommonTemplate.h"
#include "desktop/Options.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/host/Addresses.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/QVPopupMenu.h"
#include "play/support/DressingPlayer.h"
#include "play/support/PlayTest.h"
#include "play/support/ShopPlayer.h"
#include "shell/AdBanner.h"
#include "shell/Common.h"
#include "shell/GameAlbum.h"
#include "shell/PBase.h"
#include "shell/Stores.h"

#include <fmt/core.h>

#include <filesystem>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Asks the director at each call, so the answer fits the view of the game that is running.
Rect screen()
{
    return Director::getInstance().getVisibleRect();
}

class SceneBase : public PlayTest {};

struct BannerRule {
    GameNumber scene;
    bool asksForBanner;
};

TEST_F(SceneBase, EveryEntranceButTheWelcomesAndTheDressingRoomsAsksForTheBannerAndMakesWayForIt)
{
    play([](Player& player) {
        const std::string banner = fmt::format("5,-2,-2,0,0,{},0,0", CommonTemplate::valueOf("Google:GOOGLE_ADS_ID"));
        // The order is part of the test, since each row also checks what leaving the row before it
        // does: the contest still expects a HideBanner, although the dressing room asked for no
        // banner.
        for (const BannerRule& rule : {BannerRule{GameNumber::Shop, true},
                                       {GameNumber::DressingRoom, false},
                                       {GameNumber::Contest, true},
                                       {GameNumber::Bubbles, true},
                                       {GameNumber::Welcome, false}}) {
            SCOPED_TRACE(static_cast<int>(rule.scene));
            player.forgetEvents();
            // A guest is welcomed with talk before the banner comes.
            if (rule.scene == GameNumber::DressingRoom)
                DressingPlayer(player).enterWith(ShopPlayer::waitingGuest());
            else
                player.jumpTo(rule.scene);
            // The scene that was left hid it.
            EXPECT_THAT(player.sent(HostAction::HideBanner), testing::Not(IsEmpty()));
            EXPECT_EQ(player.sent(HostAction::ShowBanner),
                      rule.asksForBanner ? std::vector{banner} : std::vector<std::string>{});
            // Gives the controls and the backdrop time to take their places before they are
            // measured.
            player.step(0.6);

            const PBase& root = *player.getSceneRoot();
            // Without a banner the bottom controls stand at their saved position; with one they
            // rise by its height and 10 more. A banner 90 high would lift them by 100.
            const float height = rule.asksForBanner ? Common::getAdsSize().height : 0;
            EXPECT_FLOAT_EQ(root.getBottomOverlay()->getPosition().y,
                            root.getBottomOverlay()->getSavedPosition().y + (height > 0 ? height + 10 : 0));
            // A backdrop in a scene with a banner must reach exactly one banner's height above the
            // lower edge. In a scene without one it may exist, but must lie wholly off the screen.
            if (const AdBanner* backdrop = Player::findOfClass<AdBanner>()) {
                const Rect box = worldBoxOf(*backdrop);
                EXPECT_EQ(box.size.height, Common::getAdsSize().height);
                if (rule.asksForBanner)
                    EXPECT_FLOAT_EQ(box.maxY(), screen().minY() + height);
                else
                    EXPECT_FALSE(box.intersects(screen()));
            } else {
                // Only the welcome may do without a backdrop altogether.
                EXPECT_EQ(rule.scene, GameNumber::Welcome);
            }
        }
    });
}

TEST_F(SceneBase, ASnapshotPutsTheBannerAwayAndItsCloseBringsItBackWithAnInterstitial)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // Kept from before the snapshot, to be compared with what is sent when the picture closes.
        const std::string moreGames = player.sent(HostAction::ShowMoreGameButton).back();
        ASSERT_EQ(moreGames, "10,100,2,2,1");
        player.forgetEvents();

        shop.tapInPopupMenu("button/camera.png");
        EXPECT_THAT(player.sent(HostAction::HideBanner), testing::SizeIs(1));
        EXPECT_THAT(player.sent(HostAction::HideMoreGameButton), testing::SizeIs(1));
        EXPECT_TRUE(player.heard("sound/camera.mp3"));
        const QVPopupMenu& menu = *player.getSceneRoot()->getPopupMenu();
        EXPECT_FALSE(menu.isVisible() || Player::sees("appIcon.png"));
        player.step(1);
        EXPECT_FALSE(Player::findOfClass<AdBanner>()->isVisible());
        // Opening the snapshot asks for no interstitial, even after a second; that waits for the
        // close.
        EXPECT_THAT(player.sent(HostAction::ShowInterstitial), IsEmpty());

        player.tap("snapshot/close.png");
        EXPECT_THAT(player.sent(HostAction::ShowInterstitial), ElementsAre("0"));
        EXPECT_THAT(player.sent(HostAction::ShowBanner), testing::SizeIs(1));
        // The more-games button comes back where it was, raised once above the banner and not twice.
        EXPECT_THAT(player.sent(HostAction::ShowMoreGameButton), ElementsAre(moreGames));
        EXPECT_TRUE(menu.isVisible());
    });
}

// Whether the menu of a store's shop offers the rating button.
struct MenuRule {
    const char* store;
    bool rates;
};

TEST_F(SceneBase, TheShopsMenuOffersRatingWhereTheStoreAllowsAndLeadsHomeToTheWelcome)
{
    for (const MenuRule& rule : {MenuRule{"XIAOMI", true}, {"Huawei_InTouch", false}, {"China_Telecom", false}}) {
        SCOPED_TRACE(rule.store);
        m_options.store = rule.store;
        play([&rule](Player& player) {
            ShopPlayer(player).enter();
            player.tap("button/menu.png");
            player.step(0.8);
            for (const char* button : {"button/home.png", "button/music_on.png", "button/camera.png"})
                EXPECT_TRUE(Player::isOnScreen(Player::require(button))) << button;
            // Checked in both directions, so the button must also be absent where the store
            // forbids it.
            EXPECT_EQ(Player::sees("button/rate.png"), rule.rates);
            if (rule.rates) {
                player.tap("button/rate.png");
                player.step(1);
                EXPECT_TRUE(Player::sees("contactUs"));
                // The menu stays open behind it.
                player.key(Key::Back);
                player.step(1);
            }
            player.forgetEvents();
            // Works with or without the rating detour, because the menu is open in both cases.
            player.tap("button/home.png");
            EXPECT_TRUE(player.heard("sound/button.mp3"));
            player.waitForScene(GameNumber::Welcome);
        });
    }
}

// A file that cannot be read gives an empty text instead of a failure.
std::string readFile(const std::string& path)
{
    return FileUtils::read(path).value_or("");
}

// The way to take the picture is handed in, while saving and closing are the same each time.
// Afterwards the picture is closed again, so calls can follow one another.
void takeIntoGameAlbum(Player& player, const std::function<void()>& snap)
{
    snap();
    player.step(1);
    player.tap("snapshot/album.png");
    player.tap("snapshot/close.png");
    player.step(2); // the camera takes a breath
}

TEST_F(SceneBase, TheGameAlbumHoldsFivePhotosAndARewrittenSlotGetsANewThumbnail)
{
    // This store's game is not in English, which is why the message below is in Chinese.
    m_options.store = "XIAOMI";
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        // The menu stays open behind the picture.
        const auto inShop = [&] {
            // The first picture has to open the menu; the later ones find the camera button
            // already in sight and tap it directly.
            if (Player::sees("button/camera.png"))
                player.tap("button/camera.png");
            else
                shop.tapInPopupMenu("button/camera.png");
        };
        takeIntoGameAlbum(player, inShop);
        EXPECT_THAT(player.sent(HostAction::ShowMessage), ElementsAre("图片已经保存到游戏相册"));
        // The default is true, so this passes only if the album has really stored false.
        EXPECT_FALSE(Settings::getInstance().getBool("checked_new_photo", true));
        const std::string firstThumbnail = readFile(GameAlbum::thumbnailPath(1));
        const auto thumbnail = Image::load(GameAlbum::thumbnailPath(1));
        ASSERT_TRUE(thumbnail);
        EXPECT_EQ(thumbnail->getWidth(), 300);
        EXPECT_EQ(thumbnail->getHeight(), 532);

        // The first photo is already in place, so these four fill the album and bring the index to
        // 5.
        for (int photo = 2; photo <= 5; ++photo)
            takeIntoGameAlbum(player, inShop);
        EXPECT_EQ(Settings::getInstance().getInt("saveimg_index"), 5);

        // The sixth, of the room scrolled along, takes the first place.
        for (int drag = 0; drag < 3; ++drag) {
            player.drag(screen().center(), screen().center() + Vec2(-280, 0), 0.1);
            player.step(1);
        }
        player.forgetEvents();
        takeIntoGameAlbum(player, inShop);
        // The index goes from 5 back to 1, so it stays between 1 and 5 once a photo exists.
        EXPECT_EQ(Settings::getInstance().getInt("saveimg_index"), 1);
        EXPECT_THAT(player.sent(HostAction::ShowMessage), testing::SizeIs(1));
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two pictures.
        EXPECT_TRUE(readFile(GameAlbum::thumbnailPath(1)) != firstThumbnail);
    });
}

TEST_F(SceneBase, APictureThatCannotBeWrittenIsNeitherSharedNorMailedNorSaidToBeSaved)
{
    play([](Player& player) {
        ShopPlayer shop(player);
        shop.enter();
        shop.tapInPopupMenu("button/camera.png");
        player.step(1);

        // Folders stand where the pictures would go.
        const std::string temporary = FileUtils::getWritablePath() + "tmp/screenshot.jpg";
        for (const std::string& blocked : {temporary, GameAlbum::photoPath(1)})
            ASSERT_TRUE(FileUtils::createFolders(blocked));
        player.forgetEvents();
        for (const char* button : {"snapshot/facebook.png", "snapshot/email.png", "snapshot/album.png"})
            player.tap(button);
        for (const HostAction action : {HostAction::SharePhoto, HostAction::SendEMail, HostAction::ShowMessage})
            EXPECT_THAT(player.sent(action), IsEmpty()) << static_cast<int>(action);
        // A failed save uses up no place in the album.
        EXPECT_EQ(Settings::getInstance().getInt("saveimg_index"), 0);

        // Removes only an empty folder and throws on a full one, so it also shows that nothing was
        // put inside.
        for (const std::string& blocked : {temporary, GameAlbum::photoPath(1)})
            std::filesystem::remove(blocked);
        // The same three taps work now without opening a new snapshot, so the failure has left the
        // buttons usable.
        for (const char* button : {"snapshot/facebook.png", "snapshot/email.png", "snapshot/album.png"})
            player.tap(button);
        EXPECT_THAT(player.sent(HostAction::SharePhoto), ElementsAre("297031550436812|" + temporary + "|"));
        // The mail is the table's text with the long store address in place of %s, and the path of
        // the picture joined to its end.
        std::string mail = CommonTemplate::valueOf("Google:EMAIL_SHARE");
        RQUtils::replaceAll(mail, "%s", CommonTemplate::valueOf("Google:THIS_APP_STORE_URL_LONG"));
        EXPECT_THAT(player.sent(HostAction::SendEMail), ElementsAre(mail + temporary));
        EXPECT_THAT(player.sent(HostAction::ShowMessage), ElementsAre("The picture has been saved in the game album!"));
        // The first photo that is really written gets place 1, as if the failed attempt had not
        // been made.
        EXPECT_EQ(Settings::getInstance().getInt("saveimg_index"), 1);
    });
}

// The two entries are allowed separately: XIAOMI forbids only the first, TAPTAP only the second.
struct Channel {
    const char* name;
    bool likeUs;
    bool rateUs;
};

// Waits for the welcome itself, so it can be called right after a launch. The returned reference
// points into the open dialog and must not be used once that has closed.
RQLayerJson& openInfoDialog(Player& player)
{
    player.waitForScene(GameNumber::Welcome);
    player.step(1);
    player.tap("button/uiButton014.png");
    player.step(1);
    return *dynamic_cast<RQLayerJson*>(Player::findOfClass<QVModalDialog>()->getContentNode());
}

TEST_F(SceneBase, TheInformationDialogLeavesOutWhatTheChannelForbids)
{
    for (const Channel& channel : {Channel{"GOOGLE_PLAY", true, true},
                                   {"XIAOMI", false, true},
                                   {"OPPO_APP", false, true},
                                   {"TAPTAP", true, false}}) {
        SCOPED_TRACE(channel.name);
        m_options.store = channel.name;
        play([&channel](Player& player) {
            RQLayerJson& dialog = openInfoDialog(player);
            // The node is looked up in either case and must exist; what the channel decides is
            // whether it is on show.
            EXPECT_EQ(Player::isOnShow(*dialog.getSubNode("likeUs")), channel.likeUs);
            EXPECT_EQ(Player::isOnShow(*dialog.getSubNode("rateUs")), channel.rateUs);
            EXPECT_TRUE(Player::sees("contactUs") && Player::sees("close"));
        });
    }
}

TEST_F(SceneBase, TheInformationDialogsEntriesReachTheMaker)
{
    play([](Player& player) {
        openInfoDialog(player);
        player.forgetEvents();
        // Three taps in a row without opening the dialog again, so no entry may close it.
        for (const char* entry : {"likeUs", "contactUs", "rateUs"})
            player.tap(entry);
        EXPECT_THAT(player.sent(HostAction::OpenUrl), ElementsAre(Addresses::kSocialPage));
        // The version is joined to the end of the mail text, so the feedback tells which game it
        // is about.
        EXPECT_THAT(player.sent(HostAction::SendEMail),
                    ElementsAre(CommonTemplate::valueOf("Google:EMAIL_FEEDBACK") + std::string(gameVersion())));
        // The same shape as the CheckRating message after a launch: an empty first field, the
        // plea, the address and 0.
        EXPECT_THAT(player.sent(HostAction::PromptForRating),
                    ElementsAre(fmt::format(",{},{},0", kRatingPlea, storePageLink())));
        // Exactly one sound for each of the three taps, counted since the events were cleared.
        EXPECT_EQ(std::ranges::count(player.events().sounds, "sound/button.mp3"), 3);

        // The back key closes it as its close button does.
        player.key(Key::Back);
        player.step(1);
        EXPECT_FALSE(Player::sees("contactUs"));
        EXPECT_TRUE(player.heard("sound/close.mp3"));
        EXPECT_EQ(player.getScene(), static_cast<int>(GameNumber::Welcome));
    });
}

TEST_F(SceneBase, ATapOnTheInformationPanelAsItClosesDoesNotPressPlayBeneathIt)
{
    play([](Player& player) {
        openInfoDialog(player);
        player.tap("close");
        // Short enough that the dialog is still on its way out when the next tap lands.
        player.step(0.1);
        // A bare point instead of a named button, so the tap goes to whatever takes touches there
        // at that moment.
        player.tap(Vec2{384, 320});
        // Leaves time for a wrongly pressed play to lead away from the welcome, where the button
        // would no longer be seen.
        player.step(1);
        EXPECT_FALSE(Player::sees("contactUs"));
        EXPECT_TRUE(Player::sees("play"));

        // Once it has gone, play answers again.
        player.tap("play");
        player.waitFor("loading_1");
    });
}

} // namespace
} // namespace vellory
