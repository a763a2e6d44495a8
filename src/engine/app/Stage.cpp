/*
 * Holds the scene on show and, during a fade, the one replacing it. A request waits for the next
 * update, which either cuts to the new scene at once or starts a fade that later updates carry on.
 * Input stays off from the start of a change until it finishes or is called off.
 */
#include "engine/app/Stage.h"

#include "engine/events/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace vellory {

namespace {

// Frame times that add up to the duration may fall short of it by a rounding error.
constexpr float kFinished = 1 - 1e-4f;

void retire(RefPtr<Scene> scene)
{
    if (!scene)
        return;
    // The scene is held by value, so it outlives both calls even if the stage had the last
    // reference.
    scene->onExit();
    scene->cleanup();
}

} // namespace

void Stage::request(Scene* scene, float fadeSeconds)
{
    m_requested = scene;
    m_requestedFadeSeconds = fadeSeconds;
}

void Stage::update(float seconds)
{
    if (m_requested) {
        beginChange(std::exchange(m_requested, nullptr), m_requestedFadeSeconds);
    } else if (m_incoming) {
        // The fade time is above 0 here, because a cut finishes within beginChange and leaves
        // nothing incoming.
        m_progress += seconds / m_fadeSeconds;
        if (m_progress >= kFinished)
            finishChange();
    }
}

void Stage::beginChange(const RefPtr<Scene>& scene, float fadeSeconds)
{
    // A repeated request for the scene already fading in lets that fade run on.
    if (scene == m_incoming)
        return;
    // A request for the old scene calls the fade off: the new scene is retired and input returns.
    if (scene == m_current) {
        retire(std::exchange(m_incoming, nullptr));
        EventDispatcher::getInstance().setInputEnabled(true);
        return;
    }
    keepOnlyShownScene();
    EventDispatcher::getInstance().setInputEnabled(false);
    if (m_current)
        m_current->onExitTransitionDidStart();

    const bool cuts = fadeSeconds <= 0;
    // In a cut the old scene exits before the new one enters; in a fade both stay until the end.
    if (cuts)
        retire(std::exchange(m_current, nullptr));
    m_incoming = scene;
    m_fadeSeconds = fadeSeconds;
    m_progress = cuts ? 1 : m_progress;
    scene->onEnter();
    if (cuts)
        finishChange();
}

// A fade that interrupts another starts from the darkness which that one had reached.
void Stage::keepOnlyShownScene()
{
    if (!m_incoming) {
        m_progress = 0;
        return;
    }
    if (m_progress >= kMidway) {
        // Past the middle the new scene is the one on show, so it becomes the current one. Turning
        // progress 0.7 into 0.3 keeps the darkness at 0.6.
        std::swap(m_current, m_incoming);
        m_progress = 1 - m_progress;
    }
    retire(std::exchange(m_incoming, nullptr));
}

void Stage::finishChange()
{
    // The inner exchange empties m_incoming, the outer one makes that scene current, and the old
    // scene is what gets retired.
    retire(std::exchange(m_current, std::exchange(m_incoming, nullptr)));
    EventDispatcher::getInstance().setInputEnabled(true);
    m_current->onEnterTransitionDidFinish();
}

void Stage::draw(Renderer& renderer, const Rect& screen) const
{
    if (Scene* scene = getShownScene())
        scene->visit(renderer, Mat4(1));
    if (m_incoming) {
        // Rises from 0 to 1 at the middle and falls again: 0.25 and 0.75 both give 0.5.
        const float darkness = 1 - std::abs(2 * m_progress - 1);
        renderer.drawQuad({}, Quad::over(screen, withAlpha(kBlack, std::lround(darkness * kOpaque))), Mat4(1));
    }
}

void Stage::clear()
{
    retire(std::exchange(m_incoming, nullptr));
    retire(std::exchange(m_current, nullptr));
    // A scene only requested has not entered, so it is released without being retired.
    m_requested = nullptr;
}

} // namespace vellory
