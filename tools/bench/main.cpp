// Draws the same 10,000 rotating sprites through our scene graph and through SDL's batched renderer, and compares.
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>

namespace vellory {
namespace {

constexpr int kSprites = 10'000;
constexpr int kSide = 32;
constexpr int kWidth = 768;
constexpr int kHeight = 1363;
constexpr int kWarmUpFrames = 3;

// The alpha falls from full to nothing over the last pixel before the rim, which smooths the edge:
// at (0, 16) the pixel's middle is 15.51 from the centre, which leaves a depth of 0.49 and about
// half of kOpaque. The colours fit a byte, as 31 * 8 is 248.
RefPtr<Image> paintBall()
{
    auto image = makeRef<Image>(kSide, kSide, AlphaMode::Straight);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float depth = kSide / 2.0f - glm::length(Vec2(x, y) + 0.5f - kSide / 2.0f);
            const auto alpha = static_cast<std::uint8_t>(std::clamp(depth, 0.0f, 1.0f) * kOpaque);
            image->setPixel(x, y, {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200, alpha});
        }
    }
    return image;
}

std::vector<Vec2> scatter()
{
    // Seeded by default, so each call gives the same places and both benchmarks draw at the same
    // points.
    std::minstd_rand random;
    std::vector<Vec2> places(kSprites);
    for (Vec2& place : places)
        place = Vec2{random() % kWidth, random() % kHeight};
    return places;
}

template <class DrawFrame>
void timeFrames(benchmark::State& state, DrawFrame drawFrame)
{
    // The count runs on from the warm-up into the timed loop, so the first timed frame is number
    // 3.
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame)
        drawFrame(frame);
    for ([[maybe_unused]] auto iteration : state)
        drawFrame(frame++);
}

void sceneGraph(benchmark::State& state)
{
    std::string error;
    const auto window = Window::open({.size = {kWidth, kHeight}, .offscreen = true}, error);
    if (!window)
        return state.SkipWithError(error.c_str());

    const RefPtr<Image> ball = paintBall();
    ball->convertTo(AlphaMode::Premultiplied);
    const auto texture = makeRef<Texture>(*ball);
    const RefPtr<Scene> scene = Scene::create();
    for (const Vec2& place : scatter()) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(place);
        scene->addChild(sprite);
    }
    Director& director = Director::getInstance();
    director.replaceScene(scene);

    // `angle` is the lambda's own copy, so sprite i of frame f is turned by (f + i) % 360 degrees:
    // sprite 400 of frame 3 by 43. The SDL loop counts the same way.
    timeFrames(state, [&](int angle) {
        for (Node* sprite : scene->getChildren())
            sprite->setRotation(angle++ % 360);
        director.update();
        director.draw();
        Window::finishDrawing();
    });
}

void sdlRenderer(benchmark::State& state)
{
    // The hints must stand before what reads them: the driver before the video subsystem starts,
    // batching before the renderer is made, the scale quality before the texture is.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        return state.SkipWithError(SDL_GetError());

    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    // The alpha stays straight here, because SDL_BLENDMODE_BLEND multiplies by it while blending.
    SDL_UpdateTexture(texture, nullptr, paintBall()->getBytes().data(), kSide * Image::kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const std::vector<Vec2> places = scatter();

    timeFrames(state, [&](int angle) {
        SDL_RenderClear(renderer);
        for (const Vec2& place : places) {
            const SDL_FRect box{place.x - kSide / 2, place.y - kSide / 2, kSide, kSide};
            SDL_RenderCopyExF(renderer, texture, nullptr, &box, angle++ % 360, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies may still be queued here, so they are flushed before the
        // frame counts as drawn.
        SDL_RenderFlush(renderer);
        Window::finishDrawing();
    });

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// Remembers each benchmark's best repetition: other work on the machine only ever adds time.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Leaves out aggregates, such as mean and median, and runs that were skipped with an
            // error.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && run.real_accumulated_time > 0) {
                // The first time for a name is stored and later ones can only lower it: 9.1, 8.7,
                // 9.4 leave 8.7. The function name comes without the suffixes for iterations and
                // repetitions, which printRatio() relies on.
                double& best = m_best.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime()).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// False unless both benchmarks ran.
    bool printRatio() const
    {
        if (m_best.size() != 2)
            return false;
        const double ours = m_best.at("sceneGraph");
        const double theirs = m_best.at("sdlRenderer");
        fmt::print("\nscene graph {:.1f} ms, SDL {:.1f} ms: ours is {:.2f} times as fast\n", ours, theirs,
                   theirs / ours);
        return true;
    }

private:
    std::map<std::string, double> m_best;
};

void inFrames(benchmark::internal::Benchmark* benchmark)
{
    // Each repetition runs the whole function again, set-up and warm-up included, and times 10
    // frames, so 120 are timed for each benchmark. BestTimes gets its times in the unit set here
    // and prints them as ms.
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(10)->Repetitions(12);
}

BENCHMARK(sceneGraph)->Apply(inFrames);
BENCHMARK(sdlRenderer)->Apply(inFrames);

} // namespace
} // namespace vellory

int main(int argc, char** argv)
{
    // The repetitions of the two are mixed, so that a change in the machine's load falls on both.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    // Initialize() removes the flags it knows and lowers the count, so what is left afterwards is
    // reported as unrecognized.
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    vellory::BestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.printRatio() ? 0 : 1;
}
