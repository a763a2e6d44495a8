// The real desktop: message boxes in the game's window, and the opener that knows the user's browser and mail program.
#pragma once

#include "desktop/Desktop.h"

namespace vellory {

class Window;

class LinuxDesktop final : public Desktop {
public:
    explicit LinuxDesktop(Window& window) : m_window(window) {}

    int showMessageBox(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons) override;
    bool open(const std::string& link) override;

private:
    void redraw();

    Window& m_window;
};

} // namespace vellory
