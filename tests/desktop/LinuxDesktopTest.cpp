#include "desktop/LinuxDesktop.h"

#include "engine/app/Application.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LinuxDesktopTest : EngineTest, Application {
    LinuxDesktopTest()
    {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    bool onLaunched() override { return true; }
    void onBackground() override { story.push_back("background"); }
    void onForeground() override { story.push_back("foreground"); }

    /// Queues the player's doings, then shows a box with three buttons.
    int choose(std::initializer_list<SDL_Event> events)
    {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        return desktop.showMessageBox("Title", "Text", {"Red", "Green", "Blue"});
    }

    static SDL_Event keyUp(SDL_Keycode code) { return {.key = {.type = SDL_KEYUP, .keysym = {.sym = code}}}; }
    static SDL_Event windowChange(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    LinuxDesktop desktop{window(), *this};
    std::vector<std::string> story;
};

TEST_F(LinuxDesktopTest, EnterTakesTheFirstButtonAndEscapeTheLast)
{
    EXPECT_EQ(choose({keyUp(SDLK_a), keyUp(SDLK_RETURN)}), 0);
    EXPECT_EQ(choose({keyUp(SDLK_ESCAPE)}), 2);
    EXPECT_THAT(story, IsEmpty());
    EXPECT_FALSE(director().hasEnded());
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(LinuxDesktopTest, AGameMinimisedUnderABoxGoesIntoTheBackground)
{
    EXPECT_EQ(
        choose({windowChange(SDL_WINDOWEVENT_MINIMIZED), windowChange(SDL_WINDOWEVENT_MINIMIZED),
                windowChange(SDL_WINDOWEVENT_RESTORED), windowChange(SDL_WINDOWEVENT_RESTORED), keyUp(SDLK_RETURN)}),
        0);
    EXPECT_THAT(story, ElementsAre("background", "foreground"));
}

TEST_F(LinuxDesktopTest, ClosingTheWindowUnderABoxEndsTheGame)
{
    SDL_Event quit{SDL_QUIT};
    EXPECT_EQ(choose({quit}), 2);
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
} // namespace vellory
