// Runs an application in a window until it ends or the window is closed.
#pragma once

union SDL_Event;

namespace vellory {

class Application;
class Window;

class MainLoop {
public:
    MainLoop(Application& application, Window& window);

    /// Launches, runs paced frames, and shuts the director down. False when the launch failed.
    bool run();

    /// Handles waiting input, then updates and draws unless the loop is stopped.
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
};

} // namespace vellory
