/*
 * Puts the shop together from its parts and passes events between them. init() loads the room
 * document, sets the parts up in an order they depend on, and may start a night straight away;
 * entering the scene then pays out pending stars, after which the letter and the decorations get
 * their turn. With all guests served, the photo wall's callback leads through startNewDay(),
 * changeDay() and openForTheDay(), driven by the night's cues. Dialogs, nights and photographs
 * hide controls, and each has a matching step that brings them back.
 */
#include "shop/hub/P001.h"

#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "engine/actions/Actions.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVPopupMenu.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/PLoader.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/P004.h"
#include "shop/dialogs/P009.h"
#include "shop/dialogs/P010.h"
#include "shop/hub/Decorations.h"
#include "shop/hub/Guides.h"
#include "shop/hub/ShopMarks.h"
#include "shop/hub/ShopStage.h"
#include "shop/hub/SkinChoice.h"

#include <fmt/core.h>

namespace vellory {

namespace {

const PLoader s_loader(GameNumber::Shop, P001::createSceneNode, P001::asyncLoadSceneResource);

constexpr const char* kDocument = "game/json/p001_main.json";
constexpr int kGarmentsOnRail = 6;
constexpr float kPortraitInset = 15;
constexpr int kRatingReward = 30;
/// How far into the room the first night stops, in front of the course bookcase.
constexpr float kCourseDistance = 600;

// For things in the room: a touch on them still drags it.
void onTapInRoom(RQLayerJson& room, std::string_view name, std::function<void()> action)
{
    room.setSubNodeOnClick(
        name, [action](Node*, RQTouchEvent*) { action(); }, RQLayerJson::kNoEffect, 0, false);
}

// Pads to two digits, so 3 gives "show_clothes03".
std::string garmentName(int number)
{
    return fmt::format("show_clothes{:02}", number);
}

} // namespace

// Setting up

void P001::asyncLoadSceneResource()
{
    // The achievements' dialog is built with the shop as the other two are.
    for (const char* document : {kDocument, P009::kDocument, P010::kDocument, P004::kDocument})
        RQLayerJsonPreload::getInstance().asyncPreload(document);
    Model::preloadSkeleton(Model::kDollSkeleton);
    ShopPeople::preloadGuests();
    RQLayerJsonPreload::getInstance().asyncPreloadPictures(decorationPictures());
}

bool P001::init()
{
    if (!PBase::init() || !initSceneJson(kDocument))
        return false;
    addGameAlbumButton();
    // Sets up the owner, whose skin initPortrait() reads, so it has to come before that.
    initRoom();
    m_counter.init();
    m_night.initCalendar();
    m_gift.init();
    initPortrait();
    initCourseAndAchievement();
    initEntries();
    m_decorations.initItemsUI();
    pinGuides();
    // Without a due letter this calls startNewDay() before returning, so the gift, the controls
    // and the decorations menu must be set up by now.
    m_photoWall.initThanksLetter();
    m_photoWall.refreshPhotoWall(false);
    initRatingGift();

    m_scroll.placeForOpening(m_photoWall.hasLetter(), UserInfo::getInstance()->isAllClientsServiced());
    updatePortaritMark(*getDocument());
    // Zero means that no skin has been picked yet. The owner, portrait and calendar stay unseen
    // until introduceOwner() fades them in, and this choice cannot be skipped.
    if (Settings::getInstance().getInt(Model::kOwnerSkinKey) == 0) {
        for (Node* node : getOwnersThings())
            node->setOpacity(0);
        showSkinSelect(false);
    }
    return true;
}

void P001::initRoom()
{
    m_scroll.fitRoom();
    m_people.initClients();
    m_people.initMaster();
    initClothesRail();

    // While the menu is open nobody can be seen, so the tap that closes it is meant for nobody.
    m_scroll.initScrollBg(
        [this] {
            // Taken before the menu closes, since the other callback could no longer tell
            // afterwards.
            m_touchFoundMenuOpen = m_decorations.isOpen();
            m_decorations.closeItemsMenu();
        },
        [this](const Touch& touch) {
            if (!m_touchFoundMenuOpen)
                m_people.dressWhoeverIsAt(touch);
        });
}

void P001::initClothesRail()
{
    const auto swingAll = [this] {
        if (!RQUtils::canClick("click_main_cloth", 8000))
            return;
        for (int number = 1; number <= kGarmentsOnRail; ++number) {
            Node& garment = *getDocument()->getSubNode(garmentName(number));
            // Clears an earlier swing, so that two do not turn one garment together. The new one
            // lasts (1 + 2 + 1) * 2 = 8 seconds.
            garment.stopAllActions();
            garment.runAction(repeat(sequence(rotateTo(1, -10), rotateTo(2, 10), rotateTo(1, 0)), 2));
        }
    };
    for (int number = 1; number <= kGarmentsOnRail; ++number)
        onTapInRoom(*getDocument(), garmentName(number), swingAll);
}

void P001::initPortrait()
{
    m_roleDialog = P009::create(*this);
    addChild(m_roleDialog, shop::kRoleDialogZ);
    updateHeadCrown(*getDocument());

    RQSprite* portrait = getDocument()->getSubSprite("role_head");
    portrait->loadSpriteTexture(shop::portraitPicture(m_people.getOwner().getItem(dress::kSkin)));
    XNUtils::reorderNodeToOtherParent(portrait, this, true, shop::kControlZ);
    portrait->setPosition(getVisibleRect().at(Anchor::kTopLeft) + Vec2(kPortraitInset, -kPortraitInset));
    portrait->noClickMoveEffect();
    portrait->setOnClick([this] {
        m_decorations.closeItemsMenu();
        CommonWithNewFunction::hideBigMoreGameButton();
        makeWayForDialog();
        m_roleDialog->show();
    });
}

void P001::initCourseAndAchievement()
{
    m_courseDialog = P010::create(*this);
    addChild(m_courseDialog, shop::kDialogZ);
    m_achievementsDialog = P004::create(*this);
    addChild(m_achievementsDialog, shop::kDialogZ);

    if (UserInfo::getInstance()->keepShopDays >= 2) {
        Action* twoBlinks = repeat(sequence(fadeOut(0.3f), fadeIn(0.3f)), 2);
        getDocument()->getSubNode("function_task")->runAction(repeatForever(sequence(twoBlinks, delay(2))));
    }
}

void P001::initEntries()
{
    RQLayerJson& room = *getDocument();
    room.getSubNode("function_course")
        ->runAction(repeatForever(sequence(scaleTo(1.2f, 1.03f), scaleTo(1.2f, 1), delay(2))));
    onTapInRoom(room, "function_course", [this] {
        makeWayForDialog();
        m_courseDialog->show();
    });

    onTapInRoom(room, "trophy_bg", [this] {
        CommonWithNewFunction::hideBigMoreGameButton();
        makeWayForDialog();
        m_achievementsDialog->show();
        Common::sound.play("Common:popup");
        Settings::getInstance().save(marks::kNewAchievement, false);
        updatePortaritMark(*getDocument());
    });

    RQSprite* invitation = room.getSubSprite("invitation_icon");
    shop::moveToOverlay(invitation, *this);
    invitation->setOnClick([this, invitation](Node*, RQTouchEvent* event) {
        Common::sound.play("Common:button");
        XNUtils::playParticle("particles/into.plist", invitation);
        setEnabled(false);
        invitation->setEnabled(false);
        goDressing(GameNumber::Contest, Model::kOwnerName, event->touch.location);
    });
}

void P001::initRatingGift()
{
    RQSkeletonAnimation* box = getDocument()->getSubSkeleton("rategift");
    box->setLocalZOrder(shop::kRatingGiftZ);
    m_ratingGift = CommonWithNewFunction::initRate5Button(box, getVisibleRect(), getBottomOverlay());
}

// These three can come up wherever the room stands, so they belong to the screen.
void P001::pinGuides()
{
    Node* findGuest = getDocument()->getSubNode(guide::kFindGuest);
    XNUtils::reorderNodeToOtherParent(findGuest, this, true, shop::kGuideZ)->setPositionX(getVisibleRect().midX());
    shop::moveToOverlay(getDocument()->getSubNode(guide::kContest), *this);

    Node* decorate = getDocument()->getSubNode(guide::kDecorate);
    shop::moveToOverlay(decorate, *this);
    // Uses the button's bounding box, so initItemsUI() has to run before pinGuides().
    decorate->setPosition(m_decorations.getButton().getBoundingBox().at(Anchor::kTop));
}

// Stars

void P001::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    UserInfo& profile = *UserInfo::getInstance();
    // Taking the stars out of the profile pays them once. It must not happen before init(), where
    // the photo wall reads pendingStars and returnSource to decide about the letter.
    m_counter.updateStars(std::exchange(profile.pendingStars, 0), profile.lastTouchPoint, 0.3f);
    profile.returnSource = UserInfo::kFromElsewhere;
    CommonWithNewFunction::showBigMoreGameButton(this, 10, 10, 2, 2, true, true);
    mentionClaimableAchievement();
}

// The counter calls this, so the letter waits until the stars are counted. When no letter was due,
// showLetter() does nothing.
void P001::onStarsCounted()
{
    m_photoWall.showLetter();
    m_decorations.beckon();
}

void P001::on5StarsRateClosed()
{
    if (CommonWithNewFunction::isRate5())
        return;
    // Set before the delayed payment, so closing the dialog again within those 0.3 seconds pays
    // nothing.
    CommonWithNewFunction::setRate5(true);
    // Clearing the pointer also keeps onSnapshotClosed() from bringing the box back.
    if (Node* box = std::exchange(m_ratingGift, nullptr))
        box->setVisible(false);
    runActionDelay(0.3f, [this] {
        // Saved with the stars, or a crash would let the reward be had again.
        Settings::getInstance().flush();
        m_counter.updateStars(kRatingReward, getWinSize().center(), 0.1f);
    });
}

// The owner's skin

void P001::showSkinSelect(bool skippable)
{
    SkinChoiceCues cues{.picked = [this](int skin) { changeSkin(skin); }, .gone = [this] { introduceOwner(); }};
    // A skipped choice ends like a closed dialog, which brings the popup menu back. For the first
    // choice the cue stays empty.
    if (skippable)
        cues.skipped = [this] { onDialogClosed(nullptr); };
    showSkinChoice(*this, cues);
}

void P001::changeSkin(int skin)
{
    Common::sound.play("Common:click");
    Settings::getInstance().save(Model::kOwnerSkinKey, skin);
    getDocument()->getSubSprite("role_head")->loadSpriteTexture(shop::portraitPicture(skin));
    m_people.getOwner().changeSkinColor(skin, true);
    // Hair items are picked by the number of the skin, so choosing skin 2 also puts on hair 2.
    m_people.getOwner().changeDressUp("hair", skin, true, true);
}

void P001::introduceOwner()
{
    m_scroll.scrollBg(0.2f);
    for (Node* node : getOwnersThings())
        node->runAction(fadeIn(0.2f));
    getPopupMenu()->setVisible(true);
    showGameAds();
    // Later skin changes come through here too, but showGuide() returns at once for a hint already
    // shown.
    runActionDelay(0.2f, [this] { showGuide(*getDocument(), guide::kTapGuest); });
}

std::array<Node*, 3> P001::getOwnersThings() const
{
    return {&m_people.getOwner(), getDocument()->getSubNode("role_head"), getDocument()->getSubNode("calendar")};
}

// Night and day

void P001::startNewDay()
{
    // Guests are checked first, so canClick() is not asked while someone still waits.
    if (!UserInfo::getInstance()->isAllClientsServiced() || !RQUtils::canClick("regen_guetst", 3000))
        return;
    m_decorations.setOpen(false);
    setAwake(false);
    // The cues come 1, 1.5 and 9 seconds into the night: the people vanish once the shade has
    // fallen, then the profile moves on, and the room fills again in the morning.
    m_night.start({.closing = [this] { m_people.setVisible(false); },
                   .midnight = [this] { changeDay(); },
                   .morning = [this] { openForTheDay(); }});
}

void P001::changeDay()
{
    // The first time, the night scrolls to the course and shows its hint. That records the hint as
    // shown, so later nights take the plain scroll.
    if (wasGuideShown(guide::kCourse))
        m_scroll.scrollBg();
    else
        m_scroll.scrollBg(5, kCourseDistance * TO_SCALE_HEIGHT, [this] { showGuide(*getDocument(), guide::kCourse); });

    UserInfo& profile = *UserInfo::getInstance();
    // The guests are renewed before preloadGuests() runs, and openForTheDay() sets them up 7.5
    // seconds later.
    profile.regenerateClients();
    profile.achievementPlus1(kShopDays, false);
    ShopPeople::preloadGuests();
}

void P001::openForTheDay()
{
    m_gift.updateGiftDays();
    m_people.setVisible(true);
    m_people.initClients();
    setAwake(true);
}

// The controls

std::array<RQSprite*, 4> P001::getControls() const
{
    // The portrait, calendar and invitation were moved out of the room during init(), yet the
    // document still finds them by name.
    const RQLayerJson& room = *getDocument();
    return {room.getSubSprite("role_head"), room.getSubSprite("calendar"), room.getSubSprite("invitation_icon"),
            &m_decorations.getButton()};
}

void P001::setAwake(bool awake)
{
    // The night's shade is a child of the room, so controls moved out of it have to be faded
    // separately.
    for (RQSprite* control : getControls())
        shop::fadeControl(*control, awake, 0.5f);
    shop::fadeControl(*getPopupMenu(), awake, 0.5f);
    m_gift.setAway(!awake);
}

void P001::setControlsShown(bool shown)
{
    for (RQSprite* control : getControls())
        control->setVisible(shown);
    m_gift.setAway(!shown);
    veilGuides(*getDocument(), !shown);
}

void P001::onPopupMenuClick(Node* button, RQTouchEvent* event)
{
    PBase::onPopupMenuClick(button, event);
    m_decorations.closeItemsMenu();
}

void P001::onSnapshotBefore()
{
    PBase::onSnapshotBefore();
    setControlsShown(false);
    if (m_ratingGift) {
        // The box may already be hidden, so its state is kept for onSnapshotClosed() to restore.
        m_ratingGiftWasShown = m_ratingGift->isVisible();
        m_ratingGift->setVisible(false);
    }
}

void P001::onSnapshotClosed()
{
    // A photo from the album was only looked at: nothing was put away for it.
    if (m_album.isShowing())
        return;
    PBase::onSnapshotClosed();
    setControlsShown(true);
    updatePortaritMark(*getDocument());
    if (m_ratingGift)
        m_ratingGift->setVisible(m_ratingGiftWasShown);
}

// The dialogs

void P001::makeWayForDialog()
{
    // Undone by onDialogClosed() or introduceOwner(), so whatever is opened after this has to end
    // in one of them, or the popup menu stays hidden.
    getPopupMenu()->setVisible(false);
    RQUtils::hideAds();
}

// The dialog itself is not used, so the album and a skipped skin choice pass null.
void P001::onDialogClosed(QVModalDialog*)
{
    Node& menu = *getPopupMenu();
    // Stopping earlier actions keeps two closings in a row from overlapping. Opacity then drops to
    // 0 before show(), or the menu would flash up ahead of its fade.
    menu.stopAllActions();
    menu.runAction(sequence(delay(0.4f), call([&menu] { menu.setOpacity(0); }), show(), fadeIn(0.3f)));
    updateHeadCrown(*getDocument());
    updatePortaritMark(*getDocument());
    showGameAds();
}

void P001::onClickedCourseLearn(RQSprite* button)
{
    m_roleDialog->close();
    button->setEnabled(false);
    // Has to come before the delayed action, which it would otherwise cancel. The button stays off
    // for that half second, so a second tap does nothing.
    button->stopAllActions();
    button->runActionDelay(0.5f, [this, button] {
        button->setEnabled(true);
        m_courseDialog->show();
    });
}

} // namespace vellory
