/*
 * Stands between two scenes while resources are exchanged. Going to a scene puts this layer on
 * stage with the back key off; once its transition has finished it deals with advertisements,
 * frees what is unused, then preloads pictures and sounds. The next scene is built when the open
 * preload jobs are down to none, or at once if there are none to wait for. It is shown after a
 * shortest stay, and the back key comes on again.
 */
#include "shell/Loading.h"

#include "engine/app/Director.h"
#include "engine/events/EventDispatcher.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVToolbar.h"
#include "shell/Common.h"
#include "shell/PBase.h"
#include "shell/PLoader.h"
#include "shell/Stores.h"

namespace vellory {

namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr std::int64_t kShortestStayMs = 500;
constexpr int kVisitsWithoutInterstitial = 2;

struct SoundGroup {
    GameNumber scene;
    const char* group;
};

// A scene may have several rows, as the shop has, so the search goes on after a match.
constexpr SoundGroup kSoundGroups[] = {
    {GameNumber::Shop, "P001"},          {GameNumber::Shop, "P004"},    {GameNumber::DressingRoom, "P002"},
    {GameNumber::DressingRoom, "Ptalk"}, {GameNumber::Contest, "P003"}, {GameNumber::Quiz, "P005"},
    {GameNumber::Bubbles, "P006"},       {GameNumber::Cards, "P007"},   {GameNumber::Tiles, "P008"},
    {GameNumber::Welcome, "welcome"},
};

const PLoader* requireLoader(GameNumber number)
{
    const PLoader* loader = PLoader::getLoader(number);
    if (!loader)
        debugLog("Loading", fmt::format("no scene is registered under {}", static_cast<int>(number)));
    return loader;
}

} // namespace

// The loader is checked here because the loading steps later use it without a test. The data
// pointer is kept as it is and handed on when the next scene is built, so what it points to must
// live at least until then.
Loading* Loading::gotoScene(GameNumber number, void* data)
{
    Loading* loading = requireLoader(number) ? makeInitialised<Loading>(number, data) : nullptr;
    if (loading) {
        QVToolbar::setBackKeyEnabled(false);
        RQUtils::showScene(Scene::create(loading), kFadeSeconds);
    }
    return loading;
}

Node* Loading::createNextSceneNode(GameNumber number, void* data)
{
    const PLoader* loader = requireLoader(number);
    return loader ? loader->getCreateSceneSelector()(data) : nullptr;
}

bool Loading::init(GameNumber number, void* data)
{
    if (!RQLayer::init())
        return false;
    m_next = number;
    m_data = data;

    const Size window = Director::getInstance().getWinSize();
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect({{0, 0}, window});

    if (RQLayerJson* document = RQLayerJson::create("game/json/loading.json")) {
        // The position is meant for the anchor, so that the document's bottom middle lands on the
        // window's.
        document->setIgnoreAnchorPointForPosition(false);
        document->setAnchorPoint(Anchor::kBottom);
        document->setPosition({window.width / 2, 0});
        document->playAnimation("aniLoading", false, true);
        if (Node* notice = document->getSubNode("healthNotice"))
            notice->setVisible(false);
        addChild(document);
    }
    return true;
}

void Loading::onEnterTransitionDidFinish()
{
    RQLayer::onEnterTransitionDidFinish();
    ShowAds();
    doLoading();
}

// Depends on the order of the game numbers: those between Shop and Welcome count as visits. After
// three visits the count of 3 exceeds 2, so the next return to the shop shows the interstitial and
// starts the count again. Another return shows the cross interstitial, unless the welcome flag is
// set, which is used up by the test.
void Loading::ShowAds() const
{
    if (m_next > GameNumber::Shop && m_next < GameNumber::Welcome) {
        ++s_gameEnterCount;
        if (!isStore(Store::kGooglePlay))
            RQUtils::showVarnoCrossInterstitial();
    } else if (m_next == GameNumber::Shop && s_gameEnterCount > kVisitsWithoutInterstitial) {
        const bool huawei = isStore(Store::kHuaweiChina);
        Common::showChartBoost(huawei ? RQChartboostLocation::LoadingAlternate : RQChartboostLocation::Loading, false,
                               false);
        s_gameEnterCount = 0;
    } else if (m_next == GameNumber::Shop && !std::exchange(s_isFromWelcome, false)) {
        RQUtils::showVarnoCrossInterstitial();
    }
}

void Loading::doLoading()
{
    // Taken before the delay, so the 0.1 seconds count towards the shortest stay.
    m_startTimeMs = RQUtils::millisecond();
    runActionDelay(0.1f, [this] {
        // Releasing comes first, since it drops all sounds and would take the newly preloaded ones
        // with it.
        releaseResources();
        loadNextSceneResources();
        loadNextSceneSound();
    });
}

void Loading::releaseResources()
{
    RQSkeletonDataCache::getInstance().removeUnusedSkeletonData();
    RQUtils::releaseLastScreenShot();
    Director::getInstance().purgeCachedData();
    Common::sound.releaseAll();
}

// The listeners belong to this layer, so they fall silent when it leaves the stage.
void Loading::loadNextSceneResources()
{
    const PLoader::AsyncLoadScene preload = PLoader::getLoader(m_next)->getAsyncLoadSceneSelector();
    if (!preload)
        return createAndShowNextScene();

    const auto onStart = [this](const CustomEvent&) { ++m_openJobs; };
    const auto onComplete = [this](const CustomEvent&) {
        if (--m_openJobs == 0)
            createAndShowNextScene();
    };
    // Both listeners must be in place before anything is queued, or a start could be missed and
    // the count of open jobs would be wrong.
    EventDispatcher::getInstance().addCustomListener(RQLayerJsonPreload::kStartNotification, onStart, this);
    EventDispatcher::getInstance().addCustomListener(RQLayerJsonPreload::kCompleteNotification, onComplete, this);

    PBase::preloadSnapshotPictures();
    preload();
    // A preload that queued nothing has no completion to wait for.
    if (RQLayerJsonPreload::getInstance().getTaskCount() == 0)
        createAndShowNextScene();
}

void Loading::loadNextSceneSound() const
{
    Common::loadCommonEffect();
    for (const auto& [scene, group] : kSoundGroups)
        if (scene == m_next)
            Common::sound.preload(group);
}

void Loading::createAndShowNextScene()
{
    // Both the job count and the empty-queue test can lead here; the flag lets the first call
    // through and turns later ones away.
    if (std::exchange(m_built, true))
        return;
    // The reference, copied into the delayed call, keeps the new root alive until a scene takes
    // it.
    const RefPtr<Node> root = createNextSceneNode(m_next, m_data);
    // What the scene did not take is the entrance purge's to drop.
    RQLayerJsonPreload::getInstance().releasePictures();
    // A clock set back would give a negative time and a longer wait, hence the floor of 0. With
    // 320 ms gone, the remaining wait is 0.18 seconds.
    const std::int64_t elapsedMs = std::max<std::int64_t>(RQUtils::millisecond() - m_startTimeMs, 0);
    if (elapsedMs >= kShortestStayMs)
        showNextScene(root);
    else
        runActionDelay(static_cast<float>(kShortestStayMs - elapsedMs) / 1000, [this, root] { showNextScene(root); });
}

void Loading::showNextScene(Node* root)
{
    QVToolbar::setBackKeyEnabled(true);
    RQUtils::showScene(Scene::create(root), kFadeSeconds);
}

} // namespace vellory
