// What the engine tells the game about its life.
#pragma once

namespace vellory {

class Application {
public:
    virtual ~Application() = default;

    /// The window is open: set the design resolution and run the first scene. False ends the app.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

} // namespace vellory
