/*
 * Notes the time in `init`, builds the welcome scene after its own entering transition, and shows
 * it when the shortest stay is over, holding a reference to it until then.
 */
#include "shell/Splash.h"

#include "framework/utils/RQUtils.h"
#include "shell/Loading.h"

namespace vellory {

namespace {
constexpr std::int64_t kShortestStayMs = 3000;
}

bool Splash::init()
{
    m_creationTimeMs = RQUtils::millisecond();
    return Layer::init();
}

void Splash::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("create", 0, [this] { onCreateNextScene(); });
}

void Splash::onCreateNextScene()
{
    m_nextScene = Scene::create(Loading::createNextSceneNode(GameNumber::Welcome));
    // A build that ends 1.8 s after `init` leaves 1200 ms to wait. The cap below limits the wait
    // to 3 s if the clock has been set back.
    const std::int64_t remainingMs = m_creationTimeMs + kShortestStayMs - RQUtils::millisecond();
    if (remainingMs <= 0)
        onGotoNextScene();
    else
        scheduleOnce("go", static_cast<float>(std::min(remainingMs, kShortestStayMs)) / 1000,
                     [this] { onGotoNextScene(); });
}

void Splash::onGotoNextScene()
{
    RQUtils::showScene(m_nextScene);
    RQUtils::callaction_void(HostAction::SplashOver);
    m_nextScene.reset();
}

} // namespace vellory
