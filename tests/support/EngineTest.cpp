/*
 * Gives the engine's tests a controlled world: an offscreen window, a frozen clock, folders of
 * their own and a log that is printed when a test fails. A test puts nodes into the scene, sends
 * touches or keys through the dispatcher and advances time with step(), which waits for background
 * loads before each frame. The window is shared by the tests of a process, while the director is
 * shut down and given a new scene for each test.
 */
#include "support/EngineTest.h"

#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/RQLayerJsonPreload.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vellory {

namespace {

// Every test starts at this same moment, whatever the real time is.
constexpr std::int64_t kStartOfTime = 1'700'000'000'000'000;

/// Opening GL takes a while, so the tests of a process share one surface for as long as its size suits them.
class SharedWindow : public testing::Environment {
public:
    Window& get() { return *m_window; }

    // Must come before get(), which has nothing to return until a window is open. The old window
    // is closed before the new one opens, so there are never two. A failure to open throws and
    // leaves none.
    void require(Size size)
    {
        if (m_window && m_window->getPixelSize() == size)
            return;
        m_window.reset();
        std::string error;
        m_window = Window::open({.size = size, .offscreen = true}, error);
        if (!m_window)
            throw std::runtime_error(error);
    }

    // Closes the window while the process is still running normally, and not among the destructors
    // of static objects.
    void TearDown() override { m_window.reset(); }

private:
    std::unique_ptr<Window> m_window;
};

// GoogleTest owns the environment from here on and deletes it. Registration returns the base
// pointer, hence the cast back.
SharedWindow& s_window = *static_cast<SharedWindow*>(testing::AddGlobalTestEnvironment(new SharedWindow));

/// The game's three faces, straight from their packages, so that labels work without a baked pack.
ValueMap fontTable()
{
    const auto face = [](const std::string& file) { return Value(ValueMap{{"file", "/usr/share/fonts/" + file}}); };
    return {{"default", face("truetype/quicksand/Quicksand-Bold.ttf")},
            {"fallback", face("truetype/wqy/wqy-microhei.ttc")},
            {"faces", ValueMap{{"fonts/Monotype Corsiva.TTF", face("opentype/lobstertwo/LobsterTwo-BoldItalic.otf")}}}};
}

int framesIn(float seconds)
{
    // Rounds to the nearest frame and gives at least one: 0.05 s is 3 frames, and 0 s is still 1.
    return std::max(1L, std::lround(seconds * 60));
}

MATCHER_P2(IsColorWithin, expected, tolerance, "is about " + testing::PrintToString(expected))
{
    // The channel that differs most decides, alpha included.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

} // namespace

// GoogleTest finds this by its name and the type of its argument, and uses it in failure messages.
void PrintTo(Color4 color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

testing::Matcher<Color4> IsColor(Color4 expected, int tolerance)
{
    return IsColorWithin(expected, tolerance);
}

bool looksAlike(const Image& one, const Image& other, int tolerance)
{
    // Frames with a different number of bytes are never alike. Bytes are compared as int, so a
    // difference can go below zero before abs.
    return std::ranges::equal(one.getBytes(), other.getBytes(),
                              [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; });
}

EngineTest::EngineTest()
{
    // Set first, so that messages from the rest of the setup are kept too. The lock is there
    // because lines may come from loading threads.
    Log::setSink([this](Log::Priority, std::string_view tag, std::string_view message) {
        const std::lock_guard lock(m_logMutex);
        m_logLines.push_back(fmt::format("{}: {}", tag, message));
    });
    Clock::freezeAt(kStartOfTime);
    FileUtils::setResourceRoot(resourcePath());
    FileUtils::setWritablePath(writablePath());
    // The font table must be in the resource folder before useScreen() starts the first scene.
    writeText("fonts/fonts.plist", Plist::print(fontTable()));
    // The preloader lives as long as the process; made now, it is not counted among a test's own objects.
    RQLayerJsonPreload::getInstance();
    useScreen(kScreen);
}

EngineTest::~EngineTest()
{
    // Loading is cancelled before the director shuts down, and the sink stays until after that to
    // catch last messages. It holds this, so it has to be removed before m_logLines is destroyed.
    RQLayerJsonPreload::getInstance().cancelAll();
    director().shutdown();
    Clock::followSystem();
    Log::setSink({});
    if (HasFailure())
        for (const std::string& line : m_logLines)
            fmt::print(stderr, "logged: {}\n", line);
}

Window& EngineTest::window()
{
    return s_window.get();
}

void EngineTest::useScreen(Size frameSize, Size designSize)
{
    // The director lets go of its scene before require(), which may close the window that the
    // scene was drawn in.
    director().shutdown();
    s_window.require(frameSize);
    director().getView().reset(frameSize);
    director().getView().setDesignResolution(designSize);
    director().replaceScene(Scene::create());
    // One update of no length lets the director take up the new scene before the test adds to it.
    director().update(0);
}

std::string EngineTest::writeText(const std::string& name, std::string_view contents) const
{
    m_resources.write(name, contents);
    return name;
}

std::string EngineTest::writePicture(const std::string& name, int width, int height, Color4 color) const
{
    return writePicture(name, width, height, [color](int, int) { return color; });
}

std::string EngineTest::writePicture(const std::string& name, int width, int height, const Painter& painter) const
{
    const auto image = makeRef<Image>(width, height, AlphaMode::Straight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->setPixel(x, y, painter(x, y));
    // Writing an empty file first yields the full path, and the picture then replaces that file.
    EXPECT_TRUE(image->saveToFile(m_resources.write(name, "")));
    return name;
}

// Runs whole frames of 1/60 s. Waiting for the loaders first makes the outcome independent of how
// fast they are. The frozen clock is moved along with the director, so code that reads the time
// sees the same progress as code that is updated.
void EngineTest::step(float seconds)
{
    for (int frame = framesIn(seconds); frame > 0; --frame) {
        RQLayerJsonPreload::getInstance().waitUntilIdle();
        TextureCache::getInstance().waitForPendingLoads();
        Clock::advance(1.0 / 60);
        director().update(kFrame);
    }
}

bool EngineTest::stepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first step and again after the last. A limit of 0.4 s
    // means 24 steps and 25 tests, and a condition that already holds costs no step.
    for (int frame = framesIn(seconds); !condition(); --frame) {
        if (frame == 0)
            return false;
        step();
    }
    return true;
}

// Each touch event is followed by a step, so a tap is spread over two frames and not squeezed into
// one.
void EngineTest::touchDown(Vec2 point, int finger)
{
    EventDispatcher::getInstance().touchDown(finger, point);
    step();
}

void EngineTest::touchMove(Vec2 point, int finger)
{
    EventDispatcher::getInstance().touchMove(finger, point);
    step();
}

void EngineTest::touchUp(Vec2 point, int finger)
{
    EventDispatcher::getInstance().touchUp(finger, point);
    step();
}

void EngineTest::tap(Vec2 point)
{
    touchDown(point);
    touchUp(point);
}

void EngineTest::tap(const Node& node)
{
    // The middle of the node in world space, so position, scale and rotation of its parents are
    // taken into account.
    tap(node.convertToWorldSpace(node.getContentSize().center()));
}

void EngineTest::drag(Vec2 from, Vec2 to, float seconds)
{
    touchDown(from);
    const int moves = framesIn(seconds);
    for (int move = 1; move <= moves; ++move)
        touchMove(from + (to - from) * (static_cast<float>(move) / moves));
    touchUp(to);
}

void EngineTest::pressKey(Key key)
{
    EventDispatcher::getInstance().pressKey(key);
    // The key goes down and up again before a single step, so both events fall into the same
    // frame.
    EventDispatcher::getInstance().releaseKey(key);
    step();
}

// Captures a new frame on every call. To look at several points of the same picture, capture it
// once and use the overload that takes the frame.
Color4 EngineTest::pixelAt(Vec2 point)
{
    return pixelAt(*director().captureFrame(), point);
}

Color4 EngineTest::pixelAt(const Image& frame, Vec2 point)
{
    const Vec2 pixel = director().getView().worldToFrame(point);
    // On the border between two pixels x takes the higher column and y the lower row: (600, 600)
    // in the frame reads column 600 and row 599.
    return frame.getPixel(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::ceil(pixel.y)) - 1);
}

int EngineTest::countDrawCalls()
{
    // Draws once so that the statistics read next belong to the present scene.
    director().draw();
    return director().getRenderer().getStats().drawCalls;
}

std::vector<std::string> EngineTest::logLines() const
{
    const std::lock_guard lock(m_logMutex);
    // Returns a copy made under the lock, so a caller can go through it while new lines arrive.
    return m_logLines;
}

} // namespace vellory
