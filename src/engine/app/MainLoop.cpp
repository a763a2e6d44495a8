/*
 * Connects SDL to the engine: it launches the application, then repeats frames until the director
 * has ended. Each frame first empties the event queue, turning mouse and finger events into
 * touches and keys into key presses or text, and then updates, draws and presents. While in the
 * background or with the loop stopped, it sleeps until an event arrives instead of polling.
 * Shutdown comes last, even when the launch failed.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace vellory {

namespace {

// Fingers on a touch screen take the ids after it.
constexpr int kMouseTouchId = 0;

std::optional<Key> keyFor(SDL_Keycode code)
{
    // SDLK_AC_BACK is the back button on Android; Escape stands in for it on a keyboard.
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Back;
    if (code == SDLK_MENU || code == SDLK_APPLICATION)
        return Key::Menu;
    return std::nullopt;
}

// The bars beside a resized window's picture are no part of the game.
void touchDownIfVisible(int id, Vec2 location)
{
    if (Director::getInstance().getVisibleRect().contains(location))
        EventDispatcher::getInstance().touchDown(id, location);
}

Vec2 toWorld(Vec2 fractionOfWindow)
{
    return Director::getInstance().getView().fractionToWorld(fractionOfWindow);
}

void followTextFocus()
{
    // Compared with SDL's own state, so text input is started or stopped only when the need
    // changes.
    const bool wanted = EventDispatcher::getInstance().wantsText();
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

MainLoop::MainLoop(Application& application, Window& window) : m_application(application), m_window(window) {}

bool MainLoop::run()
{
    using std::chrono::steady_clock;
    Director& director = Director::getInstance();
    const bool launched = m_application.onLaunched();
    for (auto due = steady_clock::now(); launched && !director.hasEnded();) {
        // With a null argument SDL leaves the event in the queue, where runFrame then finds it.
        if (isIdle())
            SDL_WaitEvent(nullptr);
        runFrame();
        const std::chrono::duration<double> interval(director.getFrameInterval());
        // Adding to the previous due time keeps the pace even when sleeps run a little long. After
        // a frame that overran, the due time is now rather than in the past, so a 40 ms frame at a
        // 16 ms interval is not followed by a burst of hurried ones.
        due = std::max(due + std::chrono::duration_cast<steady_clock::duration>(interval), steady_clock::now());
        std::this_thread::sleep_until(due);
    }
    director.shutdown();
    return launched;
}

void MainLoop::runFrame()
{
    Director& director = Director::getInstance();
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // Tested after the events, since any of them may have hidden the app or ended the director.
    if (m_inBackground || director.hasEnded())
        return;
    // With the loop stopped nothing moves, but an uncovered window still needs its picture.
    director.update();
    // After the update, so a change of text focus made by this frame's logic takes effect at once.
    followTextFocus();
    director.draw();
    m_window.present();
}

bool MainLoop::isIdle() const
{
    return m_inBackground || !Director::getInstance().isLoopRunning();
}

void MainLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return Director::getInstance().end();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: return handleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return handleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event);
    case SDL_TEXTINPUT: return EventDispatcher::getInstance().insertText(event.text.text);
    }
}

void MainLoop::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Director::getInstance().getView().resizeFrame(m_window.getPixelSize());
    case SDL_WINDOWEVENT_CLOSE: return Director::getInstance().end();
    }
}

void MainLoop::handleMouse(const SDL_Event& event)
{
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    // SDL gives mouse positions in window points, not pixels, so they are divided by the point
    // size to get the fraction that toWorld expects.
    const Vec2 windowSize = m_window.getPointSize().toVec2();
    // Motion is passed on whether or not a button is down.
    if (event.type == SDL_MOUSEMOTION)
        return dispatcher.touchMove(kMouseTouchId, toWorld(Vec2(event.motion.x, event.motion.y) / windowSize));
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 location = toWorld(Vec2(event.button.x, event.button.y) / windowSize);
    // Only the press is tested against the visible area. Moves and releases go through from
    // anywhere, so a drag that leaves the picture can still end.
    if (event.type == SDL_MOUSEBUTTONDOWN)
        touchDownIfVisible(kMouseTouchId, location);
    else
        dispatcher.touchUp(kMouseTouchId, location);
}

void MainLoop::handleFinger(const SDL_Event& event)
{
    // A touch pad already speaks as the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT)
        return;
    const std::optional<std::int64_t> finger = event.tfinger.fingerId;
    // A known finger keeps its slot until it lifts; a new one takes the first empty slot. When all
    // ten are taken a further finger finds none, and its later events are dropped as well.
    auto slot = std::ranges::find(m_fingers, finger);
    if (slot == m_fingers.end() && event.type == SDL_FINGERDOWN)
        slot = std::ranges::find(m_fingers, std::optional<std::int64_t>());
    if (slot == m_fingers.end())
        return;

    *slot = event.type == SDL_FINGERUP ? std::nullopt : finger;
    // The slot's place gives the id even when the slot has just been emptied: index 2 is touch 3,
    // and ids run from 1 to 10, clear of the mouse's 0.
    const int id = kMouseTouchId + 1 + static_cast<int>(slot - m_fingers.begin());
    // Finger positions already come as fractions of the window.
    const Vec2 location = toWorld({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERDOWN)
        touchDownIfVisible(id, location);
    else if (event.type == SDL_FINGERMOTION)
        EventDispatcher::getInstance().touchMove(id, location);
    else
        EventDispatcher::getInstance().touchUp(id, location);
}

void MainLoop::handleKey(const SDL_Event& event)
{
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    const SDL_Keycode code = event.key.keysym.sym;
    const bool pressed = event.type == SDL_KEYDOWN;
    // Holding a key down sends repeats, which must not press Back or Menu again. Backspace and
    // Return have no such test, so holding them keeps deleting or adding lines.
    if (const std::optional<Key> key = keyFor(code); key && !event.key.repeat)
        pressed ? dispatcher.pressKey(*key) : dispatcher.releaseKey(*key);
    else if (pressed && code == SDLK_BACKSPACE)
        dispatcher.deleteBackward();
    else if (pressed && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        dispatcher.insertText("\n");
}

void MainLoop::setInBackground(bool inBackground)
{
    // Several window events can report the same state, so the application is told only when it
    // changes.
    if (std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    if (!inBackground)
        return m_application.onForeground();
    EventDispatcher::getInstance().cancelAllTouches();
    // Forgets the fingers too, so that a lift missed in the background can't keep a slot taken.
    // Later moves of a forgotten finger are ignored until it touches down again.
    m_fingers = {};
    m_application.onBackground();
    // Comes after onBackground, so settings that the application changes there are included.
    Settings::getInstance().flush();
}

} // namespace vellory
