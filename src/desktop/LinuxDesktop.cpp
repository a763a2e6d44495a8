#include "desktop/LinuxDesktop.h"

#include "engine/app/Window.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace vellory {

int LinuxDesktop::showMessageBox(const std::string& title, const std::string& text,
                                 const std::vector<std::string>& buttons)
{
    std::vector<SDL_MessageBoxButtonData> choices;
    for (const std::string& label : buttons)
        choices.push_back({0, static_cast<int>(choices.size()), label.c_str()});
    choices.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    choices.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = m_window.getHandle(),
                                 .title = title.c_str(),
                                 .message = text.c_str(),
                                 .numbuttons = static_cast<int>(choices.size()),
                                 .buttons = choices.data()};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0)
        Log::error("desktop", "cannot show the message \"{}\": {}", text, SDL_GetError());
    return chosen >= 0 ? chosen : choices.back().buttonid;
}

bool LinuxDesktop::open(const std::string& link)
{
    std::string program = "xdg-open";
    std::string argument = link;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // The opener may live as long as the browser does; it must neither hold up the game nor linger once it has ended.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

} // namespace vellory
