// Runs an application in a window until it ends or the window is closed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace vellory {

class Application;
class Window;

class MainLoop {
public:
    MainLoop(Application& application, Window& window);

    /// Launches, runs paced frames, and shuts the director down. False when the launch failed.
    bool run();

    /// Handles waiting input, then updates and draws unless the app is in the background.
    void runFrame();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);
    bool isIdle() const;

    Application& m_application;
    Window& m_window;
    bool m_inBackground = false;
    /// The system's ids of the fingers that are down; a finger's place here gives its touch id.
    std::array<std::optional<std::int64_t>, 10> m_fingers;
};

} // namespace vellory
