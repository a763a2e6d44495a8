// The dressing room, from its set-up until the outfit is handed in.
#include "shop/dressing/P002.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/DressTask.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/widgets/QVToolbar.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/LabelStyle.h"
#include "shell/Motions.h"
#include "shell/PLoader.h"
#include "shop/dressing/TalkDialogLayer.h"
#include "shop/model/Model.h"

#include <fmt/format.h>

namespace vellory {

namespace {

constexpr const char* kDocument = "game/json/p002_dress.json";
// The guide's node in the document. P002::kGuideKey has the same text but names a setting.
constexpr const char* kGuide = "new102";
constexpr int kLampCount = 3;
constexpr float kRoomForMoreGames = 90;

// Hands the scene's number, its factory and its preloading to PLoader during static
// initialisation; nothing else here refers to it.
const PLoader s_loader(GameNumber::DressingRoom, P002::createSceneNode, P002::asyncLoadSceneResource);

// Moves a node to a height on the screen, whatever its parent's place and scale, and keeps its
// world x.
void setWorldY(RQBase& node, float y)
{
    node.setPositionWorld({node.getPositionWorld().x, y});
}

} // namespace

// The skeletons would otherwise be read on the main thread while the scene is built, and stop the loading screen.
void P002::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kDocument);
    Model::preloadSkeleton(Model::kDollSkeleton);
    if (const _ClientInfo* guest = UserInfo::getInstance()->getClientInfo(getModelName()))
        Model::preloadSkeleton(guest->skeleton);
}

// The result can be null once a node has been removed, as the guide is after its tap.
Node* P002::node(std::string_view name) const
{
    return getDocument()->getSubNode(name);
}

// The drawer comes from the document, so the document is loaded before the menus are built. The
// welcome comes last, because it changes nodes that initUI has set up.
bool P002::init()
{
    if (!DressLayer::init() || !initSceneJson(kDocument))
        return false;
    initMenuList(getDocument()->getSubSprite("items_bg"));
    initUI();
    if (isOwner())
        welcomeOwner();
    else
        welcomeGuest();
    return true;
}

void P002::initUI()
{
    RQSprite* finish = getDocument()->getSubSprite("finish");
    finish->setEnabled(false);
    finish->setIsSelected(true);
    finish->setOnClick([this] { handIn(); });
    setWorldY(*finish, getVisibleRect().minY() + Common::getAdsSize().height);

    Node* hint = node("task_hint");
    // The distance is measured before the hint is moved, so the guide keeps the place beside it
    // that the document gives.
    const Vec2 guideOffset = node(kGuide)->getPosition() - hint->getPosition();
    getDocument()->getSubBase(kGuide)->followNode(hint, guideOffset, true, true);
    if (CommonWithNewFunction::isShowBigMoreGameButton())
        hint->setPositionX(hint->getPosition().x + kRoomForMoreGames);
    // The hint stays unseen while the guest talks.
    hint->setOpacity(0);
}

void P002::initModel()
{
    m_model = Model::createMaster(node("model_skeleton"), m_modelName, isOwner());
}

// The result's nodes can go because handIn takes the owner back to the shop before any of them
// would be used.
void P002::welcomeOwner()
{
    node("task_hint")->setVisible(false);
    for (const char* unused : {"evaluate_bg", "dress_result", "postcard_photo"})
        getDocument()->removeSubNode(unused);
    initModel();
    showGameAds();
}

// Sets up the task and the hidden result, then lets the guest talk. The doll is not built until
// finishTalk, which follows the talk at once or, on the first visit, after the guide has appeared.
// The camera stays off until then.
void P002::welcomeGuest()
{
    removeChild(std::exchange(m_resetButton, {}));
    setCameraEnabled(false);
    showTask();
    initResultMark();
    TalkDialogLayer::showAboveSceneJson(*getDocument(), m_modelName, [this] {
        if (Settings::getInstance().getBool(kGuideKey))
            return finishTalk();
        // Saved before the guide is shown, so leaving halfway does not bring it back on the next
        // visit.
        Settings::getInstance().save(kGuideKey, true);
        node("task_hint")->runAction(fadeIn(0.15f));
        showGuide();
    });
}

// Without a record for the guest m_theme keeps its value, and without a row for the theme the
// label keeps the document's text.
void P002::showTask()
{
    if (const _ClientInfo* guest = UserInfo::getInstance()->getClientInfo(m_modelName))
        m_theme = guest->theme;
    setWorldY(*getDocument()->getSubBase("task_hint"), getVisibleRect().maxY() - 8);

    Label* wish = getDocument()->getSubLabel("task_content");
    if (const DressTask* row = DressTask::find(m_theme)) {
        const std::vector<std::string> tasks = cells::items(row->tasks);
        wish->setString(tasks[Random::randomIndex(tasks)]);
    }
    styleLabel(wish, {.english = times(1.5f), .chinese = times(1.5f), .scale = wish->getScale()});
    wish->enableShadow({243, 93, 149, 255}, {1, -1});
}

void P002::showGuide()
{
    RQBase* guide = getDocument()->getSubBase(kGuide);
    Node* guideNode = guide->nodeInstance();
    guide->followNode(nullptr); // it has reached its place, and following would undo its bobbing
    // A tap anywhere on the screen dismisses the guide, and since it does not swallow touches, the
    // same tap also reaches what lies beneath.
    guide->setCustomizeTouchRect(getVisibleRect());
    guide->setTouchSwallowsTouches(false);
    guide->setEnabled(false);
    guide->noClickMoveEffect();
    guide->setOnClick([this, guide, guideNode] {
        // Cleared before the node is removed, because onSnapshotClosed looks the guide up while
        // this is set.
        m_guideWaiting = false;
        guideNode->setVisible(false);
        guide->runActionDelayRemoveSelf(0.2f);
    });

    guideNode->setVisible(true);
    m_guideWaiting = true;
    guideNode->runAction(bob({0, 7}, 1.5f));
    // finishTalk runs after 0.3 seconds and the guide takes its tap from 2.3 seconds on, so an
    // early touch cannot dismiss it unread.
    guideNode->runAction(
        sequence(delay(0.3f), call([this] { finishTalk(); }), delay(2), call([guide] { guide->setEnabled(true); })));
}

// Brings the doll in and announces the theme. The hair list waits for the end of the announcement,
// and gives way to a tab that the player has tapped meanwhile.
void P002::finishTalk()
{
    initModel();
    m_model->setOpacity(0);
    m_model->runAction(fadeIn(0.2f));
    announceTheme(*node("task_hint"), 1, [this] { openHairListIfNoneChosen(); });
    setCameraEnabled(true);
    showGameAds();
}

// The lamps' nodes are named like "lamplight_big01". The owner's list opens here, since her doll
// was built in init; a guest's list waits for finishTalk.
void P002::onEnterTransitionDidFinish()
{
    DressLayer::onEnterTransitionDidFinish();
    for (int lamp = 1; lamp <= kLampCount; ++lamp)
        for (const char* size : {"big", "small"})
            node(fmt::format("lamplight_{}{:02}", size, lamp))->setVisible(true);
    if (isOwner())
        openHairListIfNoneChosen();
    CommonWithNewFunction::showBigMoreGameButton(this, 120, 0, 1, 1, false, true);
}

void P002::onSnapshotBefore()
{
    DressLayer::onSnapshotBefore();
    if (Node* guide = node(kGuide))
        guide->setVisible(false);
}

void P002::onSnapshotClosed()
{
    DressLayer::onSnapshotClosed();
    if (m_guideWaiting)
        node(kGuide)->setVisible(true);
}

void P002::changeDressUp(const std::string& category, int item)
{
    // An item may still be flying to her when the outfit is handed in.
    if (m_handedIn)
        return;
    m_model->changeDressUp(category, item, false, true);
    refreshFinishState(category);
}

// Setting m_handedIn first fixes the outfit, as changeDressUp ignores later items. The owner's
// clothes are saved and she leaves. A guest goes on to the spotlight, which leads to
// calculateResult.
void P002::handIn()
{
    m_handedIn = true;
    if (isOwner()) {
        m_model->saveData();
        return leaveForShop();
    }
    // The stars are handed over before the guest counts as served: leaving in between would earn them again and again.
    QVToolbar::setBackKeyEnabled(false);
    onSnapshotBefore();
    showLensMaskLayer();
}

} // namespace vellory
