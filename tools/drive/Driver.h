// Runs the real game with no display: a virtual clock, an off-screen surface, a recording host and silent sound.
// The game keeps state for the life of its process, so a process has one driver.
#pragma once

#include "drive/RecordingHost.h"
#include "engine/events/Events.h"
#include "shell/Screen.h"

#include <mutex>

namespace vellory {

class Application;
class PBase;
class Window;

struct DriverOptions {
    std::string dataFolder;
    Size size = kDesignSize;
    std::string store = "GOOGLE_PLAY";
    bool desktopHost = false;
    unsigned seed = 1;
    std::string resourceFolder;
};

struct DriverEvents {
    std::vector<HostCall> host;
    std::vector<std::string> sounds;
    std::vector<std::string> log;
    std::vector<std::string> missing;
};

class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// Launches the game; `getError` says when that failed.
    explicit Driver(const DriverOptions& options);
    ~Driver();
    const std::string& getError() const { return m_error; }

    void frame();
    void step(double seconds);

    // Input, in world points. Each event is followed by one frame.
    void down(int finger, Vec2 point);
    void move(int finger, Vec2 point);
    void up(int finger, Vec2 point);
    void tap(Vec2 point);
    void key(Key key);

    void background();
    void foreground(double secondsAway);
    void answer(HostAction query, std::string text) { m_host->setAnswer(query, std::move(text)); }
    void result(int result, int action, std::string_view text);

    bool shot(const std::string& file);
    /// What has happened since the last call.
    DriverEvents takeEvents();

    /// The root of the running scene once its entrance has finished; null during the splash, loading and fades.
    PBase* getSceneRoot() const;
    /// That scene's number, or 0.
    int getScene() const;
    double getTime() const { return m_time; }
    bool isInBackground() const { return m_inBackground; }
    bool hasEnded() const;

    /// The two halves of a frame, for timing the second alone.
    static void finishBackgroundLoads();
    void update();

private:
    void listen();
    void pass(double seconds);

    std::string m_error;
    double m_time = 0;
    bool m_inBackground = false;
    std::mutex m_eventsMutex; // the loading threads log too
    DriverEvents m_events;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<Window> m_window;
};

} // namespace vellory
