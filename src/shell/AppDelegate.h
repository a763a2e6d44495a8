// The application object: sets the game up at launch and sees it into the background and back.
#pragma once

#include "engine/app/Application.h"
#include "shell/SessionTimer.h"

#include <cstdint>

namespace vellory {

class AppDelegate : public Application {
public:
    /// The title of the view where the host does not choose one.
    static constexpr const char* kViewTitle = "Varno Game";
    /// Posted after every return from the background.
    static constexpr const char* kForegroundEvent = "app_enter_forground";

    AppDelegate();

    bool onLaunched() override;
    void onBackground() override;
    void onForeground() override;

private:
    std::int64_t m_backgroundTimeMs = 0;
    SessionTimer m_sessionTimer;
};

} // namespace vellory
