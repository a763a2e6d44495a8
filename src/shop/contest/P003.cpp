// The contest, from the invitation until the outfit is handed in.
#include "shop/contest/P003.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "engine/actions/Actions.h"
#include "engine/files/Plist.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/widgets/QVToolbar.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/LabelStyle.h"
#include "shell/ModalDialog.h"
#include "shell/PLoader.h"
#include "shell/XNUtils.h"

#include <fmt/format.h>

namespace vellory {

namespace {

constexpr const char* kDocument = "game/json/p003_match.json";
constexpr float kRoomForMoreGames = 90;
// Higher stands in front: the result covers the grade, and the invitation covers both.
enum DialogZ { kGradeZ = 1002, kResultZ = 1003, kInvitationZ = 1010 };

// Its construction during static initialisation enters the scene in the registry, where
// `PLoader::getLoader` finds it by number.
const PLoader s_loader(GameNumber::Contest, P003::createSceneNode, P003::asyncLoadSceneResource);

// Draws one of the titles listed under the theme's number: theme 3 reads the key "theme_3".
std::string pickTitle(_eThemeType theme)
{
    const ValueMap themes = Plist::read("game/p003_match/themes.plist").value_or(ValueMap());
    const std::vector<std::string> titles =
        cells::items(valueAt(themes, fmt::format("theme_{}", static_cast<int>(theme))).asString());
    return titles[Random::randomIndex(titles)];
}

} // namespace

void P003::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kDocument);
    Model::preloadSkeleton(Model::kDollSkeleton);
}

// The order matters. The document comes first, because the model, the menu and the panels are
// taken from its nodes. `setUIIsVisible` comes last, because it hides controls that earlier steps
// set up. The scene then stays clear until the invitation closes and `openStage` fades it in.
bool P003::init()
{
    if (!DressLayer::init() || !initSceneJson(kDocument))
        return false;
    m_model = Model::createMaster(getDocument()->getSubNode("model_skeleton"), Model::kOwnerName, false);
    if (!m_model)
        return false;
    m_model->setOpacity(0);

    initMenuList(getDocument()->getSubSprite("items_bg"));
    initMatchTheme();
    initFinishButton();
    initResultPanel();
    initGradePanel();
    initInvitationDialog();
    // The member is cleared in the same step, so that it does not go on pointing to a removed
    // button.
    removeChild(std::exchange(m_resetButton, {}));
    setUIIsVisible(false, false);
    return true;
}

void P003::initMatchTheme()
{
    // The remainder starts at 0 and the theme numbers at 1, hence the 1 added.
    m_theme = themeFromNumber(Random::randomInt(1000) % kThemeCount + 1);
    Label* title = getDocument()->getSubLabel("theme_label");
    title->setString(pickTitle(m_theme));
    styleLabel(title);

    RQSprite* banner = getDocument()->getSubSprite("theme_bg");
    // Anchored at its top, the banner hangs 5 below the upper edge of the visible area, whatever
    // its height.
    banner->setAnchorPoint(Anchor::kTop);
    banner->setPositionWorld({banner->getPositionWorld().x, getVisibleRect().maxY() - 5});
    if (CommonWithNewFunction::isShowBigMoreGameButton())
        banner->setPositionX(banner->getPosition().x + kRoomForMoreGames);
}

void P003::initFinishButton()
{
    RQSprite* finish = getDocument()->getSubSprite("finish");
    finish->setIsSelected(true);
    // There is no outfit to hand in yet. `changeDressUp` has the button's state refreshed after
    // each change.
    finish->setEnabled(false);
    finish->setOnClick([this] { startRace(); });
    // The button moves to this layer first, because the position set below is in this layer's
    // coordinates. With an ad 100 high, its lower edge stands 115 above the bottom of the visible
    // area.
    XNUtils::reorderNodeToOtherParent(finish, this, true, 1);
    finish->setAnchorPoint(Anchor::kBottomLeft);
    finish->setPosition(getVisibleRect().origin + Vec2(15, 15 + Common::getAdsSize().height));
}

void P003::initResultPanel()
{
    getDocument()->setSubNodeOnClick("result_close", [this] {
        UserInfo::getInstance()->achievementPlus1(kContestEntries, false);
        leaveForShop();
    });
    m_resultDialog = takeIntoDialog("result_panel", kResultZ);
    // Escape would otherwise close the dialog past the handler above, which counts the entry and
    // leaves for the shop.
    m_resultDialog->setKeyEscapeClose(false);
}

void P003::initGradePanel()
{
    m_board.emplace(*getDocument());
    m_gradeDialog = takeIntoDialog("grade_panel", kGradeZ);
}

// The panel first leaves the document's tree for this layer, keeping its place and size on screen,
// and is then wrapped in a dialog at the given order.
QVModalDialog* P003::takeIntoDialog(const char* panel, int zOrder)
{
    XNUtils::reorderNodeToOtherParent(getDocument()->getSubNode(panel), this);
    ModalDialog* dialog = ModalDialog::create(getDocument()->getSubBase(panel), false);
    addChild(dialog, zOrder);
    return dialog;
}

void P003::initInvitationDialog()
{
    RQSprite* card = XNUtils::sprite("game/p003_match/open.png");
    card->setPosition(getWinSize().center() - Vec2(25, 0));
    card->setScale(TO_SCALE_WIDTH);
    card->noClickMoveEffect();
    card->setOnClick([this, card] {
        // Disabled at the first tap, so that a second one cannot ask the closing dialog to close
        // again.
        card->setEnabled(false);
        m_invitationDialog->close();
        Common::sound.play("close");
    });
    RQLayer* content = RQLayer::create();
    content->addChild(card, 0, QVToolbar::kCloseButtonTag);

    m_invitationDialog = QVModalDialog::create(content, false);
    m_invitationDialog->setClickOutsideClose(true);
    // The card and a tap outside both close the dialog, so the stage is opened from here and not
    // from the card's handler.
    m_invitationDialog->setOnDialogClose([this](QVModalDialog*) { openStage(); });
    addChild(m_invitationDialog, kInvitationZ);
}

void P003::onEnterTransitionDidFinish()
{
    DressLayer::onEnterTransitionDidFinish();
    // Shown when the transition is over, so that it does not pop up while the scene is still
    // coming in.
    m_invitationDialog->show(QVModalDialogAnimationType::EaseBack);
    CommonWithNewFunction::showBigMoreGameButton(this, 105, 0, 1, 1, false, true);
}

// The doll fades in while the theme is announced. The controls wait for the end of the
// announcement, and the hair list and the background light follow 0.3 s after them.
void P003::openStage()
{
    m_model->runAction(fadeIn(0.2f));
    announceTheme(*getDocument()->getSubNode("theme_bg"), 0.5f, [this] {
        setUIIsVisible(true, true);
        runActionDelay(0.3f, [this] {
            openHairListIfNoneChosen();
            getDocument()->getSubNode("bg_light")->setVisible(true);
        });
    });
}

// What has faded out is hidden as well, or it could still be tapped.
void P003::setUIIsVisible(bool visible, bool animated)
{
    const RQLayerJson& document = *getDocument();
    Node* banner = document.getSubNode("theme_bg");
    const std::array<Node*, 5> controls{banner, m_drawer, document.getSubNode("finish"), m_homeButton, m_cameraButton};
    for (Node* control : controls) {
        // At the start the banner is transparent but stays visible, because `announceTheme` works
        // on it before the other controls appear.
        const bool showsWhileClear = visible || control == banner;
        if (!animated) {
            control->setOpacity(visible ? kOpaque : 0);
            control->setVisible(showsWhileClear);
        } else if (visible) {
            // The node is shown first, since a fade changes the opacity alone and a hidden node
            // would stay unseen.
            control->runAction(sequence(show(), fadeIn(0.15f)));
        } else {
            control->runAction(sequence(fadeOut(0.15f), hide()));
        }
    }
}

// Dresses the doll and then refreshes the finish button for the category. Places count from 1, so
// an `m_place` of 0 means that the race has not begun; after that the outfit is frozen.
void P003::changeDressUp(const std::string& category, int item)
{
    // An item may still be flying to her when the race starts.
    if (m_place != 0)
        return;
    m_model->changeDressUp(category, item, true, true);
    refreshFinishState(category);
}

} // namespace vellory
