// Vellory on a Linux desktop.
#include "desktop/DesktopApp.h"
#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/LinuxDesktop.h"
#include "desktop/Options.h"
#include "engine/app/MainLoop.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/MixerSoundDevice.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "engine/render/Image.h"
#include "framework/host/HostBridge.h"
#include "shell/Screen.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace vellory;

namespace {

constexpr int kBadUsage = 2;

// Hands the status back so that a caller can report and leave in one statement.
int fail(std::string_view reason, int status = EXIT_FAILURE)
{
    fmt::print(stderr, "vellory: {}\n", reason);
    return status;
}

// The fallback comes as a function, so that a default is worked out only when the option was left
// empty.
std::string orElse(const std::string& given, std::string (*fallback)())
{
    return given.empty() ? fallback() : given;
}

int play(const Options& options)
{
    // Both folders are checked before a window opens, so these failures reach the terminal with
    // nothing on the screen.
    const std::string pack = orElse(options.resourceFolder, Folders::resources);
    if (!Folders::holdsResourcePack(pack))
        return fail(
            fmt::format("there is no resource pack in {}; scripts/build makes one, and --resources names one", pack));

    const std::string saves = orElse(options.dataFolder, Folders::saves);
    if (const std::string problem = Folders::makeWritable(saves); !problem.empty())
        return fail(fmt::format("cannot keep the saves in {}: {}", saves, problem));

    std::string error;
    // Only a size given on the command line is asked for exactly.
    const auto window = Window::open(
        {.title = "Vellory", .size = options.size.value_or(kDesignSize), .exactSize = options.size.has_value()}, error);
    if (!window)
        return fail(error);

    FileUtils::setResourceRoot(pack);
    FileUtils::setWritablePath(saves);
    if (const RefPtr<Image> icon = Image::load("appIcon.png", AlphaMode::Straight))
        window->setIcon(*icon);

    // The order of these declarations matters, as destruction runs backwards: the host goes before
    // the desktop it was given, the desktop before the app it refers to, and the temporary folder
    // after all three.
    const PrivateFolder temporary;
    DesktopApp app;
    LinuxDesktop desktop(*window, app);
    DesktopHost host(desktop,
                     {orElse(options.store, DesktopHost::storeForLocale), Folders::pictures(), temporary.path()});
    HostBridge::setHost(&host);
    AudioPlayer::getInstance().setDevice(openMixerSoundDevice());

    const bool launched = MainLoop(app, *window).run();

    // Runs after a failed launch too. The player and the bridge outlive this function, but the
    // host is a local variable, so the bridge must let go of it before the function returns.
    Settings::getInstance().flush();
    AudioPlayer::getInstance().setDevice(nullptr);
    HostBridge::setHost(nullptr);
    return launched ? EXIT_SUCCESS : fail("the game could not start");
}

} // namespace

int main(int count, char** arguments)
{
    const Options options = Options::parse({arguments + 1, arguments + count});
    // An error wins over the flags, so --help beside an unknown option still exits with 2; --help
    // in turn wins over --version.
    if (!options.error.empty())
        return fail(options.error + "\nTry 'vellory --help'.", kBadUsage);
    if (options.help)
        fmt::print("{}", Options::usage());
    else if (options.version)
        fmt::print("Vellory {}\n", gameVersion());
    else
        return play(options);
    return EXIT_SUCCESS;
}
