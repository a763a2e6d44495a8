/*
 * Runs the game off screen under a clock that moves when told to. The constructor sets up clock,
 * window, folders, host and listeners in that order and then launches the application; the
 * destructor takes things down only if the window was opened. Input and step() go through frame(),
 * which advances the time, updates the Director and waits for background loads. Log lines, sounds
 * and host calls gather until takeEvents() hands them over.
 */
#include "drive/Driver.h"

#include "desktop/DesktopApp.h"
#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "drive/PhoneHost.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentSoundDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/host/HostBridge.h"
#include "shell/PBase.h"

#include <filesystem>

namespace vellory {

namespace {

// A desktop on which every box is answered with its first button, and nothing opens.
struct UnattendedDesktop final : Desktop {
    int showMessageBox(const std::string&, const std::string&, const std::vector<std::string>&) override { return 0; }
    bool open(const std::string&) override { return true; }
};

std::unique_ptr<Host> makeHost(const DriverOptions& options)
{
    const std::string data = FileUtils::getWritablePath();
    if (!options.desktopHost)
        return std::make_unique<PhoneHost>(options.store, data);
    FileUtils::createFolders(data + "tmp");
    return std::make_unique<DesktopHost>(immortal<UnattendedDesktop>(),
                                         DesktopHost::Facts{options.store, data + "album", data + "tmp/"});
}

// Neighbouring seeds lie hours apart, in their seconds and in their microseconds, so that their games share no luck.
std::int64_t startTimeFor(unsigned seed)
{
    constexpr std::int64_t kEpoch = 1'750'000'000'000'000;
    constexpr std::int64_t kStride = 40'009'123'457;
    constexpr std::int64_t kSeeds = 1'000'003;
    // Seed 1 starts 40,009.123457 s after seed 0, a little over 11 hours. Seed 1,000,003 wraps
    // round to seed 0's start plus one microsecond. For 32-bit seeds the quotient is at most
    // 4,294, far less than a stride, so no two seeds share a start.
    return kEpoch + seed % kSeeds * kStride + seed / kSeeds;
}

} // namespace

Driver::Driver(const DriverOptions& options)
{
    const std::string pack = options.resourceFolder.empty() ? Folders::resources() : options.resourceFolder;
    if (!Folders::holdsResourcePack(pack)) {
        // The window stays null on this path, which tells the destructor that there is nothing to
        // take down.
        m_error = "there is no resource pack in " + pack;
        return;
    }
    Clock::freezeAt(startTimeFor(options.seed));
    m_window = Window::open({.title = AppDelegate::kViewTitle, .size = options.size, .offscreen = true}, m_error);
    if (!m_window)
        return;

    FileUtils::setResourceRoot(pack);
    FileUtils::setWritablePath(options.dataFolder);
    // Comes after setWritablePath(), because makeHost() builds its paths from that folder.
    m_host = std::make_unique<RecordingHost>(makeHost(options));
    HostBridge::setHost(m_host.get());
    // Stands before the launch, so that what the game logs and plays while starting is recorded
    // too.
    listen();

    m_application = options.desktopHost ? std::make_unique<DesktopApp>() : std::make_unique<AppDelegate>();
    if (!m_application->onLaunched())
        m_error = "the game could not start";
    Director::getInstance().update(0);
}

Driver::~Driver()
{
    if (!m_window)
        return;
    RQLayerJsonPreload::getInstance().cancelAll();
    m_window.reset();
    Settings::getInstance().flush();
    // The sound callback and the log sink capture this object, and HostBridge points at its host,
    // so all three are detached before the members are destroyed.
    AudioPlayer::getInstance().setDevice(nullptr);
    HostBridge::setHost(nullptr);
    Log::setSink({});
}

void Driver::listen()
{
    Log::setSink([this](Log::Priority, std::string_view tag, std::string_view message) {
        const std::lock_guard lock(m_eventsMutex);
        m_events.log.push_back(fmt::format("{}: {}", tag, message));
        // A missing file is noted twice, in the log with its tag and here by the message alone.
        if (tag == FileUtils::kMissingTag)
            m_events.missing.emplace_back(message);
    });
    AudioPlayer::getInstance().setDevice(std::make_unique<SilentSoundDevice>([this](const std::string& file) {
        const std::lock_guard lock(m_eventsMutex);
        m_events.sounds.push_back(file);
    }));
}

void Driver::finishBackgroundLoads()
{
    RQLayerJsonPreload::getInstance().waitUntilIdle();
    TextureCache::getInstance().waitForPendingLoads();
}

void Driver::update()
{
    // The clock moves first, so the update already sees the new frame's time.
    pass(1.0 / 60);
    Director::getInstance().update(kFrameSeconds);
}

void Driver::pass(double seconds)
{
    m_time += seconds;
    Clock::advance(seconds);
}

void Driver::frame()
{
    update();
    finishBackgroundLoads();
}

void Driver::step(double seconds)
{
    // Rounds to whole frames: 0.01 s is 0.6 of one and runs one, 0.008 s is 0.48 and runs none.
    for (auto frames = std::llround(seconds * 60); frames > 0 && !hasEnded(); --frames)
        frame();
}

void Driver::down(int finger, Vec2 point)
{
    EventDispatcher::getInstance().touchDown(finger, point);
    frame();
}

void Driver::move(int finger, Vec2 point)
{
    EventDispatcher::getInstance().touchMove(finger, point);
    frame();
}

void Driver::up(int finger, Vec2 point)
{
    EventDispatcher::getInstance().touchUp(finger, point);
    frame();
}

void Driver::tap(Vec2 point)
{
    // The first finger that is free, so that a tap can be made while others are down.
    const std::vector<Touch>& touches = EventDispatcher::getInstance().getLiveTouches();
    int finger = 0;
    while (std::ranges::count(touches, finger, &Touch::id) > 0)
        ++finger;
    // Both calls run a frame, so a tap takes two and the game sees the finger down in between.
    down(finger, point);
    up(finger, point);
}

void Driver::key(Key key)
{
    EventDispatcher::getInstance().pressKey(key);
    EventDispatcher::getInstance().releaseKey(key);
    frame();
}

void Driver::background()
{
    // A second call while in the background does nothing, which lets foreground() call this every
    // time.
    if (std::exchange(m_inBackground, true))
        return;
    EventDispatcher::getInstance().cancelAllTouches();
    m_application->onBackground();
}

void Driver::foreground(double secondsAway)
{
    background();
    // The time away passes in one jump with no frames in it, between the two notices to the
    // application.
    pass(secondsAway);
    m_inBackground = false;
    m_application->onForeground();
}

void Driver::result(int result, int action, std::string_view text)
{
    // The bridge takes the text before the action, unlike this method.
    HostBridge::onHostResult(result, text, action);
}

bool Driver::shot(const std::string& file)
{
    const RefPtr<Image> picture = Director::getInstance().captureFrame();
    return picture && picture->saveToFile(std::filesystem::absolute(file), false);
}

DriverEvents Driver::takeEvents()
{
    const std::lock_guard lock(m_eventsMutex);
    // The host keeps its own calls until now. The exchange then leaves empty lists, so an event is
    // handed over once.
    m_events.host = m_host->takeCalls();
    return std::exchange(m_events, {});
}

PBase* Driver::getSceneRoot() const
{
    // While a scene change is under way the root is null, and getScene() then gives 0.
    const Director& director = Director::getInstance();
    if (director.getRunningScene() && !director.isChangingScene())
        for (Node* child : director.getRunningScene()->getChildren())
            if (auto* root = dynamic_cast<PBase*>(child))
                return root;
    return nullptr;
}

int Driver::getScene() const
{
    const PBase* root = getSceneRoot();
    return root ? static_cast<int>(root->getGameNumber()) : 0;
}

bool Driver::hasEnded() const
{
    return Director::getInstance().hasEnded();
}

} // namespace vellory
