#include "desktop/LinuxDesktop.h"

#include "desktop/MessageCard.h"
#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <limits>
#include <thread>
#include <utility>

namespace vellory {

namespace {

constexpr int kAboveEverything = std::numeric_limits<int>::max();

// Answers come with the release, so that the game never sees the second half of a click or a key stroke.
std::optional<int> choiceMadeBy(const SDL_Event& event, const MessageCard& card, const Window& window, int last)
{
    const View& view = Director::getInstance().getView();
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        return card.getButtonAt(
            view.fractionToWorld(Vec2(event.button.x, event.button.y) / window.getPointSize().toVec2()));
    if (event.type == SDL_FINGERUP)
        return card.getButtonAt(view.fractionToWorld({event.tfinger.x, event.tfinger.y}));

    const SDL_Keycode key = event.type == SDL_KEYUP ? event.key.keysym.sym : SDLK_UNKNOWN;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        return 0;
    return key == SDLK_ESCAPE || event.type == SDL_QUIT ? std::optional(last) : std::nullopt;
}

// A box holds the main loop up, so it sees the game into the background and back itself. Every choice but quitting
// needs the window, so a box never closes on a game that it left in the background.
void followMinimising(Uint8 change, bool& minimised, Application& application)
{
    if (change == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised, true))
        application.onBackground();
    else if ((change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) &&
             std::exchange(minimised, false))
        application.onForeground();
}

} // namespace

int LinuxDesktop::showMessageBox(const std::string& title, const std::string& text,
                                 const std::vector<std::string>& buttons)
{
    const int last = static_cast<int>(buttons.size()) - 1;
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene)
        return last; // before the first scene, with nothing to show the box over
    const RefPtr<MessageCard> card = makeRef<MessageCard>(title, text, buttons);
    scene->addChild(card, kAboveEverything);
    redraw();

    std::optional<int> choice;
    bool minimised = false;
    for (SDL_Event event; !choice && SDL_WaitEvent(&event);) {
        choice = choiceMadeBy(event, *card, m_window, last);
        if (event.type == SDL_QUIT)
            Director::getInstance().end();
        else if (event.type == SDL_WINDOWEVENT) {
            followMinimising(event.window.event, minimised, m_application);
            redraw();
        }
    }
    card->removeFromParent();
    return choice.value_or(last);
}

void LinuxDesktop::redraw()
{
    Director& director = Director::getInstance();
    if (director.getView().getFrameSize() != m_window.getPixelSize())
        director.getView().resizeFrame(m_window.getPixelSize());
    director.draw();
    m_window.present();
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
