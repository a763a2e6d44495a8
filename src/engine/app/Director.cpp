/*
 * Drives one frame of logic and one of drawing, and takes the engine down at the end. The clock
 * overload of update() measures the time and passes it to the other, which limits it and runs
 * loads, actions, timers and the stage in turn. Scene requests are only handed to the stage, which
 * acts on them in its own update.
 */
#include "engine/app/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/app/Stage.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Settings.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>

namespace vellory {

namespace {

void releaseDroppedObjects()
{
    // The pool goes first, so GL names dropped by the objects it releases are deleted in the same
    // call.
    AutoreleasePool::drain();
    GLName::deleteDropped();
}

} // namespace

Director& Director::getInstance()
{
    return immortal<Director>();
}

Director::Director() : m_stage(std::make_unique<Stage>()), m_renderer(std::make_unique<Renderer>()) {}

// Defined here because unique_ptr needs the complete Stage and Renderer to destroy them, and the
// header only declares them.
Director::~Director() = default;

void Director::replaceScene(Scene* scene, float fadeSeconds)
{
    if (scene)
        m_stage->request(scene, fadeSeconds);
}

Scene* Director::getRunningScene() const
{
    return m_stage->getShownScene();
}

bool Director::isChangingScene() const
{
    return m_stage->isChanging();
}

void Director::update()
{
    const std::int64_t now = Clock::microseconds();
    // With no earlier frame, `last` equals `now` and the step is 0. The time is noted even while
    // the loop is stopped.
    const std::int64_t last = std::exchange(m_lastFrameTime, now).value_or(now);
    update(static_cast<float>(now - last) / 1e6f);
}

void Director::update(float seconds)
{
    if (!m_loopRunning)
        return;
    ++m_frames;
    // A stall of 3 seconds counts as 0.1, and a negative time as 0.
    const float step = std::exchange(m_skipNextStep, false) ? 0 : std::clamp(seconds, 0.0f, kLongestStep);
    TextureCache::getInstance().deliverFinishedLoads();
    ActionManager::getInstance().update(step);
    Scheduler::getInstance().update(step);
    // After actions and timers, so a scene that they request begins to change in this same frame.
    m_stage->update(step);
    releaseDroppedObjects();
}

void Director::draw()
{
    m_renderer->resetStats();
    m_renderer->beginPass(m_view.getRenderTarget(), withAlpha(kBlack));
    m_stage->draw(*m_renderer, {{}, getWinSize()});
    m_renderer->endPass();
}

RefPtr<Image> Director::captureFrame()
{
    draw();
    const PixelRect frame = m_view.getRenderTarget().extent;
    // GL reads rows from the bottom up, hence the flip that follows.
    RefPtr<Image> image = Framebuffer::readBound(frame.width, frame.height);
    image->flipVertically();
    // The window is shown opaque whatever its alpha channel holds, and so is what it shows.
    std::span<std::uint8_t> bytes = image->getBytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += Image::kBytesPerPixel)
        bytes[alpha] = 0xff;
    return image;
}

void Director::startLoop()
{
    // Only a loop that was stopped skips a step; `|=` keeps a skip that is already waiting.
    m_skipNextStep |= !std::exchange(m_loopRunning, true);
}

void Director::purgeCachedData()
{
    // Frames go first, so a texture that only a dropped frame held is unused by the second call.
    SpriteFrameCache::getInstance().removeUnused();
    TextureCache::getInstance().removeUnused();
}

void Director::atShutdown(std::function<void()> action)
{
    m_shutdownActions.push_back(std::move(action));
}

void Director::shutdown()
{
    m_stage->clear();
    AutoreleasePool::drain();
    while (!m_shutdownActions.empty()) {
        // Taken off the list before it runs, so an action may register another, which this loop
        // then runs too.
        const std::function<void()> action = std::move(m_shutdownActions.back());
        m_shutdownActions.pop_back();
        action();
    }
    TextureCache::getInstance().cancelPendingLoads();
    Scheduler::getInstance().clear();
    EventDispatcher::getInstance().clear();
    SpriteFrameCache::getInstance().removeAll();
    TextureCache::getInstance().removeAll();
    releaseDroppedObjects();
    Settings::getInstance().flush();

    // Back to the state of a new director, so that time spent shut down does not count as a step.
    m_lastFrameTime.reset();
    m_loopRunning = true;
    m_skipNextStep = m_ended = false;
}

} // namespace vellory
