// The fixture for tests that need the engine running: real GL off screen, a clock of the test's own,
// fresh resource and writable folders, and an empty running scene on a screen of 768 x 1363.
#pragma once

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/events/Events.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace vellory {

class Window;

void PrintTo(Color4 color, std::ostream* out);

/// Matches a `Color4` whose channels are each within `tolerance` of the expected ones.
testing::Matcher<Color4> IsColor(Color4 expected, int tolerance = 2);

/// Whether two pictures of one size agree in every channel, rounding aside.
bool looksAlike(const Image& one, const Image& other, int tolerance = 2);

namespace Paint {
inline constexpr Color4 kRed{255, 0, 0, 255};
inline constexpr Color4 kGreen{0, 255, 0, 255};
inline constexpr Color4 kBlue{0, 0, 255, 255};
inline constexpr Color4 kWhite{255, 255, 255, 255};
inline constexpr Color4 kBlack{0, 0, 0, 255};
inline constexpr Color4 kClear{0, 0, 0, 0};
} // namespace Paint

/// Like the game, a test that keeps an object beyond a frame holds it in a `RefPtr` or puts it into the scene.
class EngineTest : public testing::Test {
protected:
    static constexpr Size kScreen{768, 1363};
    static constexpr float kFrame = 1.0f / 60;

    /// The colour of a picture at (x, y) from its top left, with straight alpha.
    using Painter = std::function<Color4(int x, int y)>;

    EngineTest();
    ~EngineTest() override;

    static Director& director() { return Director::getInstance(); }
    static Window& window();
    /// The running scene.
    static Scene& scene() { return *director().getRunningScene(); }
    /// Adds a node to the running scene and returns it.
    template <class T>
    static T* show(T* node)
    {
        scene().addChild(node);
        return node;
    }
    template <class T>
    static T* show(T* node, Vec2 position)
    {
        node->setPosition(position);
        return show(node);
    }

    /// Another device, in pixels, for the same design size. Call it first: the engine starts afresh.
    void useScreen(Size frameSize, Size designSize = kScreen);

    // Files. These write into the resource folder and return the name to load by.

    std::string writeText(const std::string& name, std::string_view contents) const;
    std::string writePicture(const std::string& name, int width, int height, Color4 color = Paint::kWhite) const;
    std::string writePicture(const std::string& name, int width, int height, const Painter& painter) const;
    const std::string& resourcePath() const { return m_resources.path(); }
    const std::string& writablePath() const { return m_writable.path(); }

    // Time. Background loads are waited for before each frame. Nothing is drawn.

    /// Runs the frames of 1/60 s that come nearest to that time, one at least.
    static void step(float seconds = kFrame);
    /// Runs frames until the condition holds; false when it still does not after that long.
    static bool stepUntil(const std::function<bool()>& condition, float seconds = 10);

    // Input, at world points, through the real dispatcher. Each event is followed by one frame.

    static void touchDown(Vec2 point, int finger = 0);
    static void touchMove(Vec2 point, int finger = 0);
    static void touchUp(Vec2 point, int finger = 0);
    static void tap(Vec2 point);
    /// Taps the middle of the node's content.
    static void tap(const Node& node);
    /// Down, one move a frame along the line, up.
    static void drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    static void pressKey(Key key);

    // Pixels. The screen is black where nothing is drawn.

    /// Draws the screen and reads the pixel under a world point.
    static Color4 pixelAt(Vec2 point);
    static Color4 pixelAt(float x, float y) { return pixelAt({x, y}); }
    /// The same from a picture taken earlier with `director().captureFrame()`.
    static Color4 pixelAt(const Image& frame, Vec2 point);
    /// Draws the screen and counts the draw calls.
    static int countDrawCalls();

    /// The lines logged so far, each as "tag: message".
    std::vector<std::string> logLines() const;

private:
    TempFolder m_resources;
    TempFolder m_writable;
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_logLines;
};

} // namespace vellory
