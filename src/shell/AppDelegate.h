// The application object: sets the game up at launch and sees it into the background and back.
#pragma once

#include "engine/app/Application.h"
#include "shell/SessionTimer.h"

#include <cstdint>
#include <memory>

namespace vellory {

class Window;

class AppDelegate : public Application {
public:
    /// The title of the view where the host does not choose one.
    static constexpr const char* kViewTitle = "Varno Game";
    /// Posted after every return from the background.
    static constexpr const char* kForegroundEvent = "app_enter_forground";

    AppDelegate();
    ~AppDelegate() override;

    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::int64_t m_backgroundTimeMs = 0;
    SessionTimer m_sessionTimer;
    /// The view made at launch where the host has none; it goes first, taking the scenes with it.
    std::unique_ptr<Window> m_view;
};

} // namespace vellory
