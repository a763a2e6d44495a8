/*
 * Times the game's frames against a floor, a clear plus one blended full-screen picture, taken in
 * turn within one loop. Each sample runs until Window::finishDrawing returns, so that the drawing
 * itself is counted and not just its submission. The samples become percentiles, while the memory
 * and object totals are read once at the end.
 */
#include "drive/Profile.h"

#include "drive/Driver.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace vellory {

namespace {

template <class Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy to sort. 200 samples give indices 100 and 197, and a single sample gives
// index 0 for both. The list must not be empty, which measure ensures by running at least one
// frame.
Profile::Milliseconds percentiles(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return {samples[samples.size() / 2], samples[(samples.size() - 1) * 99 / 100]};
}

// Translucent all over, so that the renderer can neither trim it nor skip the blending.
RefPtr<Sprite> makeFullScreenPicture()
{
    const Size window = Director::getInstance().getWinSize();
    Image image(static_cast<int>(window.width), static_cast<int>(window.height));
    std::ranges::fill(image.getBytes(), 200);
    const RefPtr<Sprite> picture = makeRef<Sprite>();
    picture->initWithTexture(makeRef<Texture>(image));
    picture->setPosition(window.center());
    return picture;
}

void drawFloor(Sprite& picture)
{
    Director& director = Director::getInstance();
    director.getRenderer().beginPass(director.getView().getRenderTarget(), withAlpha(kBlack));
    picture.visit(director.getRenderer(), Mat4());
    director.getRenderer().endPass();
    Window::finishDrawing();
}

void drawFrame()
{
    Director::getInstance().draw();
    Window::finishDrawing();
}

double screenPixels()
{
    const PixelRect screen = Director::getInstance().getView().getRenderTarget().extent;
    // The cast comes before the product, so the multiplication is done in double and the screen
    // ratios keep their fractions.
    return static_cast<double>(screen.width) * screen.height;
}

std::size_t residentBytes()
{
    std::size_t virtualPages = 0, residentPages = 0;
    // The first two fields of statm are the total and resident sizes in pages, hence the product
    // with the page size. If the file can't be read, the result is 0.
    std::ifstream("/proc/self/statm") >> virtualPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

Profile Profile::measure(Driver& driver, int frames)
{
    Profile profile;
    std::vector<double> frameMs, updateMs, floorMs;
    RefPtr<Sprite> picture = makeFullScreenPicture();

    // The frames before this were not drawn, so the first draw pays for uploads that play would have spread out.
    drawFrame();
    for (int i = 0; i < std::max(frames, 1); ++i) {
        // Turn about, so that whatever else the machine does weighs on both alike.
        floorMs.push_back(millisecondsOf([&] { drawFloor(*picture); }));
        updateMs.push_back(millisecondsOf([&] { driver.update(); }));
        // A frame is its update plus its draw. The loads finished at the end of the loop are in
        // neither figure.
        frameMs.push_back(updateMs.back() + millisecondsOf(drawFrame));
        // Read right after the game's own draw, before the next turn's floor uses the same
        // renderer. Each turn overwrites these fields, so the last frame's values remain.
        const RenderStats& stats = Director::getInstance().getRenderer().getStats();
        profile.drawCalls = stats.drawCalls;
        profile.blendedScreens = stats.blendedPixels / screenPixels();
        profile.opaqueScreens = stats.opaquePixels / screenPixels();
        // Done outside the timed calls, so that waiting for loads doesn't show up as frame cost.
        Driver::finishBackgroundLoads();
    }
    // Let go before the totals below are read, so that the measuring picture and its texture
    // aren't counted as the game's.
    picture.reset();

    profile.frame = percentiles(frameMs);
    profile.update = percentiles(updateMs);
    profile.floorMs = percentiles(floorMs).p50;
    profile.textureBytes = Texture::getTotalBytes();
    profile.rssBytes = residentBytes();
    profile.objects = Ref::getLiveCount();
    return profile;
}

} // namespace vellory
