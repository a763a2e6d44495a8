// The real desktop: message boxes in the game's window, and the opener that knows the user's browser and mail program.
#pragma once

#include "desktop/Desktop.h"

namespace vellory {

class Application;
class Window;

class LinuxDesktop final : public Desktop {
public:
    LinuxDesktop(Window& window, Application& application) : m_window(window), m_application(application) {}

    int showMessageBox(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons) override;
    bool open(const std::string& link) override;

private:
    void redraw();

    Window& m_window;
    Application& m_application;
};

} // namespace vellory
