// The scene base's set-up, entrance and exit.
#include "shell/PBase.h"

#include "content/tables/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVPopupMenu.h"
#include "framework/widgets/RQScrollLayer.h"
#include "shell/AdBanner.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/InfoDialog.h"
#include "shell/Loading.h"
#include "shell/Stores.h"
#include "shell/XNUtils.h"

#include <set>

namespace vellory {

namespace {

constexpr float kBannerCheckSeconds = 0.2f;
constexpr float kCornerInset = 60;
// Above the document at 0 and just below the overlays at 1000.
constexpr int kHealthNoticeZ = 999;

const char* musicOf(GameNumber scene)
{
    switch (scene) {
    case GameNumber::Welcome: return "BGM:bg001";
    case GameNumber::Shop: return "BGM:bg002";
    case GameNumber::DressingRoom: return "BGM:bg003";
    case GameNumber::Contest: return "BGM:bg004";
    default: return "BGM:bg005";
    }
}

void leaveFor(GameNumber scene)
{
    Common::sound.play("Common:button");
    Loading::gotoScene(scene);
}

} // namespace

// The rectangles and overlays come before the controls, which are placed by the visible rectangle
// and hang the menu and the banner on the overlays.
bool PBase::init()
{
    if (!RQLayer::init())
        return false;
    RQUtils::randomize();
    m_winSize = Director::getInstance().getWinSize();
    m_visibleRect = Director::getInstance().getVisibleRect();
    m_topOverlay = addOverlay();
    m_bottomOverlay = addOverlay();
    initSnapshot();
    initControls();
    return true;
}

RQLayer* PBase::addOverlay()
{
    RQLayer* overlay = RQLayer::create();
    overlay->saveCurrentPosition();
    addChild(overlay, kOverlayZ);
    return overlay;
}

// The welcome scene leaves early with a back key that ends the app, and so has neither banner nor
// corner buttons. The shop gets the menu instead of a back key made here, the award dialog gets
// neither, and the other scenes go back to the shop.
void PBase::initControls()
{
    const GameNumber scene = getGameNumber();
    if (scene == GameNumber::Welcome)
        return addChild(QVToolbar::createBackKey([] { RQUtils::callaction_void(HostAction::EndApp); }));

    if (scene == GameNumber::Shop)
        initPopupMenu();
    else if (scene != GameNumber::AwardDialog)
        addChild(QVToolbar::createBackKey([] { Loading::gotoScene(GameNumber::Shop); }));
    initAdsBanner();
    if (scene == GameNumber::DressingRoom || scene == GameNumber::Contest)
        addDressingButtons();
}

void PBase::addDressingButtons()
{
    Vec2 place = m_visibleRect.at(Anchor::kTopLeft) + Vec2(kCornerInset, -kCornerInset);
    const auto addBelow = [&](const char* file, int tag) {
        RQSprite* button = XNUtils::sprite(file);
        button->setPosition(place);
        addChild(button, 1, tag);
        // Read after the button is placed, as the next centre goes 55 below its bottom edge. If
        // the visible top is 1024, the first centre is at 964; a button 80 high then ends at 924
        // and the next centre is at 869.
        place.y = button->getBoundingBox().minY() - 55;
        return button;
    };

    m_homeButton = addBelow("button/home.png", kNoTag);
    m_homeButton->setOnClick([this] {
        // Turns the scene's input off before leaving, so that a second tap does not start another
        // change of scene.
        setEnabled(false, true);
        leaveFor(GameNumber::Shop);
    });
    m_cameraButton = addBelow("button/camera.png", kCameraTag);
    m_cameraButton->setOnClick([this](Node* button, RQTouchEvent* event) { onPopupMenuClick(button, event); });
    m_resetButton = addBelow("game/p002_dress/UI/reset.png", kResetTag);
}

void PBase::initPopupMenu()
{
    if (m_popupMenu)
        return;
    QVPopupMenu* menu =
        QVPopupMenu::create([this](Node* button, RQTouchEvent* event) { onPopupMenuClick(button, event); });
    menu->setAutoCloseMenu(true);

    const float scale = TO_SCALE_WIDTH;
    const Vec2 corner = m_visibleRect.at(Anchor::kTopRight) - kCornerInset;
    // Braced values are evaluated from left to right, so the main button is set before the others
    // are added. The last entry is null where the store does not allow the information dialog,
    // which is why the loop tests each one.
    const std::array buttons{
        menu->setMainButton("button/menu.png", corner, QVToolbar::kMainButtonTag, scale, {}, {}, 100, 0),
        menu->addHorizontalButton("button/home.png", QVToolbar::kSecondBackButtonTag, scale),
        menu->addVerticalButton("button/music_on.png", QVToolbar::kMusicButtonTag, scale),
        menu->addVerticalButton("button/camera.png", kCameraTag, scale),
        storeAllowsInfoDialog() ? menu->addVerticalButton("button/rate.png", kRateTag, 1) : nullptr,
    };
    for (RQButton* button : buttons) {
        if (button) {
            button->setClickAniType(RQButton::ClickAniType::Squash);
            button->noClickMoveEffect();
        }
    }

    menu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    menu->saveCurrentPosition();
    m_topOverlay->addChild(menu, kOverlayZ);
    m_popupMenu = menu;
}

// Acts on the button's tag alone, so a scene can send its own buttons here if they carry one of
// these tags. A tag without a case, such as the music button's, does nothing.
void PBase::onPopupMenuClick(Node* button, RQTouchEvent* event)
{
    switch (button->getTag()) {
    case QVToolbar::kMainButtonTag: Common::sound.play("Common:button"); break;
    case QVToolbar::kSecondBackButtonTag: leaveFor(GameNumber::Welcome); break;
    case QVToolbar::kBackButtonTag: leaveFor(GameNumber::DressingRoom); break;
    case kRateTag: showInfoDialog(); break;
    case kCameraTag:
        // The camera switch is tested first, so a tap while it is off does not reach the click
        // limiter.
        if (m_cameraEnabled && RQUtils::canClick("camera", 2000))
            showSnapshot();
        break;
    case kMoreGamesTag:
        RQUtils::showMoreGameDialog(CommonTemplate::valueOf("Google:THIS_APP_ID"),
                                    "market://search?q=varnotech&c=apps");
        break;
    // A scene may route the snapshot layer's buttons here with its own.
    case QVToolbar::kCloseButtonTag:
    case kShareTag:
    case kEMailTag:
    case kDeviceAlbumTag:
    case kGameAlbumTag: onSnapshotClick(button, event); break;
    }
}

// The first document stays: a later call returns true without looking at its path. After a failed
// load the member is still null, so another call tries again.
bool PBase::initSceneJson(const std::string& path)
{
    if (m_document)
        return true;
    m_document = RQLayerJson::create(path);
    if (!m_document)
        return false;
    XNUtils::centreInWindow(*m_document);
    m_document->setScale(TO_SCALE_WIDTH);
    m_document->saveCurrentProperties();

    if (m_document->getSubSprite("safe"))
        m_document->removeSubNode("safe", true);
    // Moved out of the document to this layer, so that its depth is weighed against the overlays
    // and not against the document's own nodes. It stays hidden until something shows it.
    if (Node* notice = m_document->getSubNode("healthNotice"))
        XNUtils::reorderNodeToOtherParent(notice, this, true, kHealthNoticeZ)->setVisible(false);
    addChild(m_document, 0);
    return true;
}

void PBase::initAdsBanner()
{
    if (m_banner)
        return;
    m_banner = AdBanner::create(m_topOverlay, m_bottomOverlay);
    addChild(m_banner, kBannerZ);
    // Settles the layout at once, with no time passed, instead of waiting 0.2 seconds for the
    // first check.
    refreshAdBanner(0);
    // The banner keeps its own watch, so that the controls go on making way for it whatever the scene calls off.
    m_banner->runAction(
        repeatForever(sequence(delay(kBannerCheckSeconds), call([this] { refreshAdBanner(kBannerCheckSeconds); }))));
}

// Does nothing in a scene without a banner, such as the welcome scene.
void PBase::refreshAdBanner(float seconds)
{
    if (m_banner)
        m_banner->refresh(seconds);
}

void PBase::showGameAds()
{
    if (getGameNumber() != GameNumber::Welcome)
        Common::showAds(false);
}

void PBase::showInfoDialog()
{
    InfoDialog::show();
}

// The listener is made at each entrance and removed at each exit, so a scene off the stage does
// not answer the rating event.
void PBase::onEnter()
{
    RQLayer::onEnter();
    m_ratingClosedListener = EventDispatcher::getInstance().addCustomListener(
        CommonWithNewFunction::kRatingClosedEvent, [this](const CustomEvent&) { on5StarsRateClosed(); }, this);
}

void PBase::onEnterTransitionDidFinish()
{
    RQLayer::onEnterTransitionDidFinish();
    // The dressing room is left out here, though its showGameAds can still be called at another
    // moment.
    if (getGameNumber() != GameNumber::DressingRoom)
        showGameAds();
    Common::playMusic(musicOf(getGameNumber()));
    // Waits a moment after the transition, then drops skeletons and cached data that nothing uses
    // any more. The call captures nothing, so it does not depend on the scene's state.
    runActionDelay(0.1f, [] {
        RQSkeletonDataCache::getInstance().removeUnusedSkeletonData();
        Director::getInstance().purgeCachedData();
    });
}

void PBase::onExit()
{
    CommonWithNewFunction::hideBigMoreGameButton();
    EventDispatcher::getInstance().remove(m_ratingClosedListener);
    m_ratingClosedListener.reset();
    Common::sound.stopAll();
    RQLayer::onExit();
    RQUtils::hideAds();
}

// An empty key runs the demonstration at every call; a key already in the set puts the list
// straight at its start.
void PBase::showScrollMenuDemo(RQScrollLayer* list, float wait, const std::string& key)
{
    static std::set<std::string> s_demonstrated;
    const Vec2 start{list->getPosition().x, list->getMinPosition()};
    // Also cancels a demonstration still under way, together with its closing call to resume
    // scrolling, so both paths below must resume it themselves.
    list->stopAllActions();
    if (!key.empty() && !s_demonstrated.insert(key).second) {
        list->resumeScroll();
        list->setPosition(start);
        return;
    }

    list->pauseScroll();
    // Jumps to the far end first, because the running time is worked out from where the list then
    // stands.
    list->showLast(false, false);
    // At 600 units a second, 480 units take 0.8 seconds; 60 units would take 0.1 and are held to
    // 0.3, and 1200 would take 2 and are held to 1.5.
    const float seconds = std::clamp(std::abs(start.y - list->getPosition().y) / 600, 0.3f, 1.5f);
    list->runAction(sequence(delay(wait), easeOut(moveTo(seconds, start), 1), call([list] { list->resumeScroll(); })));
}

} // namespace vellory
