/*
 * Tries LinuxDesktop with real SDL events and a real child process. The fixture is the Application
 * behind the desktop as well, so calls to go into the background or return end up in its story.
 * Events are queued before a box is shown, and the box works through them until one of them
 * settles the choice.
 */
#include "desktop/LinuxDesktop.h"

#include "engine/app/Application.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LinuxDesktopTest : EngineTest, Application {
    LinuxDesktopTest()
    {
        // Creating the window may leave events behind. They are fetched and thrown away, or the
        // first box would find them ahead of the test's own.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    bool onLaunched() override { return true; }
    void onBackground() override { story.push_back("background"); }
    void onForeground() override { story.push_back("foreground"); }

    /// Queues the player's doings, then shows a box with three buttons.
    int choose(std::initializer_list<SDL_Event> events)
    {
        // SDL_PushEvent wants a pointer to a mutable event and the list holds constant ones, hence
        // the copy. SDL copies it again into its queue.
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
    // The letter comes first and must leave the box open, otherwise Enter would not decide.
    EXPECT_EQ(choose({keyUp(SDLK_a), keyUp(SDLK_RETURN)}), 0);
    EXPECT_EQ(choose({keyUp(SDLK_ESCAPE)}), 2);
    // Once closed, the box has left no trace in the application, the director or the scene.
    EXPECT_THAT(story, IsEmpty());
    EXPECT_FALSE(director().hasEnded());
    EXPECT_THAT(scene().getChildren(), IsEmpty());
}

TEST_F(LinuxDesktopTest, AGameMinimisedUnderABoxGoesIntoTheBackground)
{
    // Each change is sent twice, yet the application may hear of it once.
    EXPECT_EQ(
        choose({windowChange(SDL_WINDOWEVENT_MINIMIZED), windowChange(SDL_WINDOWEVENT_MINIMIZED),
                windowChange(SDL_WINDOWEVENT_RESTORED), windowChange(SDL_WINDOWEVENT_RESTORED), keyUp(SDLK_RETURN)}),
        0);
    EXPECT_THAT(story, ElementsAre("background", "foreground"));
}

TEST_F(LinuxDesktopTest, ClosingTheWindowUnderABoxEndsTheGame)
{
    SDL_Event quit{SDL_QUIT};
    // Closing the window counts as the last button, here 2, and the request to quit is not lost
    // with the box.
    EXPECT_EQ(choose({quit}), 2);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LinuxDesktopTest, TheOpenerGetsTheLinkAsItsOneArgumentWithNoShellBetween)
{
    const TempFolder programs;
    const std::string heard = programs.path() + "heard";
    // It notes how many arguments it got and the first, and only then shows the note.
    const std::string opener = programs.write(
        "xdg-open", fmt::format("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > {0}.part && mv {0}.part {0}\n", heard));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so this xdg-open is found before an installed one. The rest of the
    // path stays because the script needs mv.
    setenv("PATH", (programs.path() + ':' + path).c_str(), 1);

    // A shell would split this at the space and act on the signs after it. Arriving as one
    // unchanged argument proves that none was in between.
    const std::string link = "https://example.com/a b;touch x&$(id)|`id`";
    ASSERT_TRUE(desktop.open(link));
    // A busy machine may take a while to start a shell.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         !std::filesystem::exists(heard) && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream file(heard);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "1|" + link);

    // With the script removed and this folder as the whole path, there is no opener left to start.
    setenv("PATH", programs.path().c_str(), 1);
    std::filesystem::remove(opener);
    EXPECT_FALSE(desktop.open(link));
}

} // namespace
} // namespace vellory
