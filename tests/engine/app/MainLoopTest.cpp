/*
 * Drives a main loop with made-up SDL events and checks what the application and the listeners get
 * to hear. The fixture is itself the Application that the loop calls; its callbacks and its touch
 * listener append to one list, story, so a test can compare the order of unlike things. play()
 * queues events and runs a single frame, while the last test calls run() and lets a scheduled
 * callback end it.
 */
#include "engine/app/MainLoop.h"

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

namespace vellory {
namespace {

using testing::ElementsAre;

class MainLoopTest : public EngineTest, public Application {
protected:
    bool onLaunched() override { return launches; }
    void onBackground() override { story.push_back("background"); }
    void onForeground() override { story.push_back("foreground"); }

    void play(std::initializer_list<SDL_Event> events)
    {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        loop->runFrame();
    }

    void SetUp() override
    {
        // The window is 100 by 200 and the scene 200 by 400 with y pointing up, so a click at
        // 10,20 is heard at 20,360: 10 * 2 and 400 - 20 * 2.
        useScreen({100, 200}, {200, 400});
        // Pumping first brings waiting system events into the queue, where the flush can drop them
        // before they reach a test.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        loop.emplace(*this, window());

        const auto tell = [this](std::string_view what) {
            return [=, this](const Touch& touch) {
                story.push_back(fmt::format("{} {} {:.0f},{:.0f}", what, touch.id, touch.location.x, touch.location.y));
                return true;
            };
        };
        const auto touches = makeRef<TouchListener>();
        touches->onBegan = tell("down");
        touches->onMoved = tell("move");
        touches->onEnded = tell("up");
        touches->onCancelled = tell("cancel");
        EventDispatcher::getInstance().add(touches, 1);
    }

    static SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        return {.button = {.type = type, .button = which, .x = x, .y = y}};
    }
    static SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x)
    {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}};
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0)
    {
        return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
    }
    static SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

    bool launches = true;
    std::optional<MainLoop> loop;
    std::vector<std::string> story;
};

TEST_F(MainLoopTest, TheLeftButtonAndEachFingerAreTouches)
{
    play({motion(1, 1), button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, 10, 20),
          motion(15, 20), button(SDL_MOUSEBUTTONUP, 15, 20)});
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("down 0 20,360", "move 0 30,360", "up 0 30,360"));

    // The low 32 bits of this id are all zero, so cut down to an int it would be taken for finger
    // 0. Touch ids are dealt from 1 in order of arrival, 0 being the mouse, and the lift of finger
    // 77, which never went down, is ignored.
    constexpr SDL_FingerID kHuge = 1LL << 40;
    play({finger(SDL_FINGERDOWN, 0, 0.1f), finger(SDL_FINGERDOWN, kHuge, 0.5f), finger(SDL_FINGERUP, 0, 0.1f),
          finger(SDL_FINGERMOTION, kHuge, 0.6f), finger(SDL_FINGERUP, 77, 0)});
    EXPECT_THAT(story, ElementsAre("down 1 20,300", "down 2 100,300", "up 1 20,300", "move 2 120,300"));
}

TEST_F(MainLoopTest, EscapeIsTheBackKeyAndTypingReachesTheTextListener)
{
    const auto keys = makeRef<KeyListener>();
    keys->onPressed = [&](KeyEvent& event) { story.push_back(event.key == Key::Back ? "back" : "menu"); };
    const auto text = makeRef<TextListener>();
    text->onInsert = [&](std::string_view typed) { story.emplace_back(typed); };
    text->onDeleteBackward = [&] { story.push_back("delete"); };
    EventDispatcher::getInstance().add(keys, 1);
    EventDispatcher::getInstance().add(text, 1);
    play({});

    SDL_Event typed{SDL_TEXTINPUT};
    SDL_strlcpy(typed.text.text, "é", sizeof typed.text.text);
    // The second Escape has repeat set and adds no second "back". Backspace and Return go to the
    // text listener alone; had the key listener heard them, story would hold a "menu".
    play({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), typed, key(SDL_KEYDOWN, SDLK_BACKSPACE),
          key(SDL_KEYUP, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_THAT(story, ElementsAre("back", "é", "delete", "\n"));
}

TEST_F(MainLoopTest, MinimisingEndsTouchesSavesSettingsAndRunsNoFrames)
{
    // Restoring a window that was not minimised reports no foreground, just as the second of the
    // two minimise events below reports no further background.
    play({windowEvent(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, 10, 20)});
    // Posted work waits for the next frame that runs, so its place after "foreground" shows that
    // the minimised loop ran none.
    Scheduler::getInstance().post([&] { story.push_back("frame"); });
    Settings::getInstance().set("unsaved", true);

    play({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_FALSE(std::filesystem::is_empty(writablePath()));
    play({windowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_THAT(story, ElementsAre("down 0 20,360", "cancel 0 20,360", "background", "foreground", "frame"));
}

TEST_F(MainLoopTest, RunsPacedFramesUntilTheWindowIsClosed)
{
    int frames = 0;
    scene().schedule("count", [&](float) {
        if (SDL_Event quit{SDL_QUIT}; ++frames == 6)
            SDL_PushEvent(&quit);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(loop->run());
    // Six frames of 1/60 s take 100 ms; five would take 83 ms and fail here.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(99));
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(director().getRunningScene(), nullptr);

    launches = false;
    EXPECT_FALSE(loop->run());
}

} // namespace
} // namespace vellory
