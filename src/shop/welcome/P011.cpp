/*
 * Shows the title on a closed picture book, opens the book when play is tapped, and leads through
 * the story to the shop. Control passes along action callbacks: onPlay() starts openBook(), whose
 * last steps call showLoadingEffect(), and Story runs that again at the end of a page until the
 * pages run out. m_page holds the next page to tell, and m_openPage the node whose storyboard
 * runs, which onSkip() stops in order to leave early. The black m_cover, made in init(), has to
 * exist before the first page, because the fades between pages run on it.
 */
#include "shop/welcome/P011.h"

#include "content/tables/CommonTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/files/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/LayerColor.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/host/Addresses.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVToolbar.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/Loading.h"
#include "shell/PLoader.h"
#include "shell/Stores.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/P010.h"
#include "shop/welcome/Story.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr const char* kDocument = "game/json/p011_welcome.json";
constexpr float kPlayButtonClearance = 226;
// The skip button is drawn over the black cover, so the fades between pages leave it in sight.
constexpr int kSkipZ = 1;
constexpr int kToolbarZ = 10;

enum ToolbarTag { kInfoTag = 126, kForParentsTag = 131, kPrivacyTag = 132 };

// A file-scope object, so the scene's number is tied to these two functions without any call from
// this file.
const PLoader s_loader(GameNumber::Welcome, P011::createSceneNode, P011::asyncLoadSceneResource);

// From the bottom right corner, which the host's more-games button may take.
Vec2 musicButtonOffset()
{
    // Both offsets lead from the screen's corner to the button's own: {-250, 20} is 250 to the
    // left and 20 up.
    if (CommonWithNewFunction::isShowBigMoreGameButton())
        return {-250, 20};
    return RQUtils::isSmallScreen() ? Vec2(-160, 20) : Vec2(-145, 25);
}

} // namespace

void P011::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kDocument);
}

bool P011::init()
{
    if (!PBase::init() || !initSceneJson(kDocument))
        return false;
    initPlayButton();
    initToolbar();
    // Fully transparent at first, so the title shows through until a page fades it in.
    m_cover = LayerColor::create(withAlpha(kBlack, 0));
    addChild(m_cover);
    Settings::getInstance().save(P010::kAutoShowKey, false);
    return true;
}

void P011::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    // The play button carries the greeting, so that a quick tap can drop it before it talks over the story.
    getDocument()->getSubNode("play")->runAction(sequence(delay(2), playSound("welcome:title")));
    CommonWithNewFunction::showBigMoreGameButton(this, 10, 10, 2, 2, true, false);
}

void P011::initPlayButton()
{
    RQSkeletonAnimation* play = getDocument()->getSubSkeleton("play");
    // A tablet crops the cover, and the button rises to keep clear of the toolbar.
    const float lowest = getDocument()->convertToNodeSpace(getVisibleRect().origin).y + kPlayButtonClearance;
    // The button only ever rises. With the visible bottom at 100 in the document's coordinates,
    // the lowest place is 326: a button laid out at 250 moves up to 326, and one at 400 stays.
    play->setPosition({play->getPosition().x, std::max(play->getPosition().y, lowest)});
    play->noClickMoveEffect();
    play->setOnClick([this] { onPlay(); });
}

void P011::initToolbar()
{
    m_toolbar = QVToolbar::create([this](Node* button, RQTouchEvent* event) { onToolbarClick(button, event); });
    addChild(m_toolbar, kToolbarZ);
    // The corner is both the point of the screen and the button's anchor, so an offset is the gap
    // between the two matching corners: {20, -20} at the top left leaves 20 on either side.
    const auto addButton = [this](const char* file, int tag, Vec2 corner, Vec2 offset) {
        RQButton* button = m_toolbar->addButton(file, getVisibleRect().at(corner) + offset, tag);
        button->setAnchorPoint(corner);
        return button;
    };

    // The privacy button keeps its place at 180 even when this one is left out.
    if (!isStore(Store::kChinaTelecom))
        addButton("button/forParents.png", kForParentsTag, Anchor::kTopLeft, {20, -20});
    addButton("button/privacy.png", kPrivacyTag, Anchor::kTopLeft, {180, -20});
    if (storeAllowsInfoDialog()) {
        RQButton* info = addButton("button/uiButton014.png", kInfoTag, Anchor::kBottomLeft, {20, 20});
        const Size size = info->getContentSize();
        // The touch area starts at the button's left edge and is twice its width, so a button 80
        // wide takes touches for another 80 to its right.
        info->setCustomizeTouchRect({{0, 0}, {size.width * 2, size.height}}, true);
    }
    addButton("base/none.png", QVToolbar::kMusicButtonTag, Anchor::kBottomRight, musicButtonOffset());
    m_toolbar->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
}

void P011::onToolbarClick(Node* button, RQTouchEvent*)
{
    // The music button's tag has no case here, so its clicks pass through without effect.
    switch (button->getTag()) {
    case kInfoTag: showInfoDialog(); break;
    case kPrivacyTag: RQUtils::openURL(Addresses::kPrivacyPage, true); break;
    case kForParentsTag:
        Common::sound.play("Common:button");
        RQUtils::showForParentDialog(CommonTemplate::valueOf("Google:THIS_APP_ID"), Addresses::kForParentsPage);
        break;
    }
}

void P011::onPlay()
{
    Node* play = getDocument()->getSubNode("play");
    // Has to come before the fade, which it would otherwise stop along with the greeting.
    play->stopAllActions();
    play->runAction(fadeOut(0.15f));
    // The skip button is added further down, after this call, so it is not among the nodes present
    // when the scene is disabled.
    setEnabled(false, true);
    m_toolbar->setVisible(false);

    if (!isStore(Store::kGooglePlay))
        RQUtils::showChartboostOnPlayButton(true, true, true, 1);
    CommonWithNewFunction::hideBigMoreGameButton();
    // Silence first, then the click; the other way round the click would be cut off.
    Common::sound.stopAll();
    Common::sound.play("Common:button");

    for (const int i : {1, 2})
        getDocument()->getSubParticle(fmt::format("bg_particle{:02}", i))->stopEmitting();
    openBook(addSkipButton());
}

RQSprite* P011::addSkipButton()
{
    RQSprite* skip = XNUtils::sprite("button/skip.png");
    skip->setAnchorPoint(Anchor::kTopRight);
    skip->setScale(TO_SCALE_WIDTH);
    skip->setPosition(getVisibleRect().at(Anchor::kTopRight) - 15.0f);
    skip->setVisible(false);
    skip->setOnClick([this] { onSkip(); });
    addChild(skip, kSkipZ);
    return skip;
}

void P011::openBook(RQSprite* skipButton)
{
    RQSkeletonAnimation* book = getDocument()->getSubSkeleton("book_skeleton");
    const auto turnCover = [book] { book->playAnimation("aniIdle", false, 0); };
    const auto lieOpen = [this] {
        getDocument()->getSubNode("book_side")->setVisible(true);
        getDocument()->getSubNode("cover_left")->setVisible(true);
    };
    // The page is told before the skip button appears, because onSkip() uses m_openPage without
    // testing it.
    const auto beginStory = [this, skipButton] {
        showLoadingEffect();
        skipButton->setVisible(true);
    };
    // Starting the cover's animation takes no time in the sequence, so a delay of the animation's
    // length follows it. The book is hidden last, when the first page is already in its place.
    book->runAction(sequence(delay(0.3f), playSound("Common:turnpaper"), call(turnCover),
                             delay(book->getAnimationDuration("aniIdle")), call(lieOpen), delay(0.3f), call(beginStory),
                             vellory::hide()));
}

void P011::showLoadingEffect()
{
    // The first call tells page 1 and leaves 2 behind. The call made at the end of the last page
    // finds a number above kPageCount and leaves for the shop.
    const int page = m_page++;
    if (page > Story::kPageCount) {
        Loading::s_isFromWelcome = true;
        Loading::gotoScene(GameNumber::Shop);
        return;
    }
    // The new page covers the old one, which would otherwise be drawn for nothing.
    if (m_openPage)
        m_openPage->setVisible(false);
    m_openPage = Story(*getDocument(), *m_cover).tell(page, call([this] { showLoadingEffect(); }));
}

// The storyboard and its closing call to showLoadingEffect() are one sequence on the page's node,
// so stopping that node ends both. Moves and fades already cued on other nodes run on.
void P011::onSkip()
{
    // The scene runs on while it fades: the story must neither speak again nor leave a second time.
    m_openPage->stopAllActions();
    setEnabled(false, true);
    Common::sound.stopAll();
    Common::sound.play("Common:button");
    Loading::s_isFromWelcome = true;
    Loading::gotoSceneFromWelcome();
}

} // namespace vellory
