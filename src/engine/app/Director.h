// Runs the game frame by frame: time, the running scene, the fade between scenes, and the end.
#pragma once

#include "engine/app/View.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vellory {

class Renderer;
class Stage;

class Director {
public:
    /// A stall longer than this, in seconds, counts as this long.
    static constexpr float kLongestStep = 0.1f;

    static Director& getInstance();
    Director();
    ~Director();

    View& getView() { return m_view; }
    Renderer& getRenderer() { return *m_renderer; }

    /// The design size.
    const Size& getWinSize() const { return m_view.getDesignSize(); }
    /// What the crop leaves of the design area.
    const Rect& getVisibleRect() const { return m_view.getVisibleRect(); }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }
    Size getVisibleSize() const { return getVisibleRect().size; }

    /// Shows `scene` from the end of this frame, or fades to it through black. The last request wins.
    /// This is also how the first scene is run.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The scene on show: during a fade the old one, then the new one.
    Scene* getRunningScene() const;
    /// From a request until the new scene's entrance has finished.
    bool isChangingScene() const;

    /// One frame's logic: background loads, actions and timers, scene changes. Nothing while the loop is stopped.
    void update(float seconds);
    /// The same, for the time that has passed on the clock since the last frame.
    void update();
    /// How many frames have run their logic; a stopped loop counts none.
    std::uint64_t getFrameCount() const { return m_frames; }
    /// Draws the running scene into the window. Logic never depends on it.
    void draw();
    /// Draws, and reads the window's pixels back, opaque as the window shows them.
    RefPtr<Image> captureFrame();

    void stopLoop() { m_loopRunning = false; }
    /// The first frame after a stop has no time step.
    void startLoop();
    bool isLoopRunning() const { return m_loopRunning; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double getFrameInterval() const { return m_frameInterval; }

    /// Drops the sprite frames and textures that nothing holds.
    void purgeCachedData();

    /// Asks whoever runs the frames to stop and shut down.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    /// Runs once at the next shutdown, latest first, after the scenes have gone: for joining threads and emptying
    /// caches.
    void atShutdown(std::function<void()> action);
    /// Releases scenes, timers, listeners and caches while GL is still there. The director can then start afresh.
    void shutdown();

private:
    View m_view;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<Renderer> m_renderer;
    std::vector<std::function<void()>> m_shutdownActions;
    double m_frameInterval = 1.0 / 60;
    std::optional<std::int64_t> m_lastFrameTime;
    std::uint64_t m_frames = 0;
    bool m_loopRunning = true;
    bool m_skipNextStep = false;
    bool m_ended = false;
};

} // namespace vellory
