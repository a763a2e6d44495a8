/*
 * Follows the director through scene changes, timing, screen sizes, shutdown and steady frames.
 * Witness layers report when their scenes enter, finish entering and exit, and makeScene() gives
 * them a name and a colour, so that a test can check the order of events in the story as well as
 * the pixels on screen. The file also replaces the global operator new and delete, which lets the
 * last test count heap allocations on its own thread.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "support/SkeletonTest.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
// Counts what the test's own thread asks of the heap, while it is asked to.
thread_local bool t_countingAllocations = false;
thread_local int t_allocations = 0;
} // namespace

// The address sanitizer keeps its own books on the heap, and they would not balance with these.
#ifndef __SANITIZE_ADDRESS__
#define VELLORY_COUNTS_ALLOCATIONS

// The compiler cannot tell that these two are a pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    // The flag adds 0 or 1. Both variables are thread-local, so other threads neither disturb the
    // count nor need a lock.
    t_allocations += t_countingAllocations;
    // malloc may return null for a size of zero, which would look like a lack of memory, while
    // operator new owes its caller a pointer.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The compiler may call this sized form instead of the plain one, so it has to lead to free() as
// well.
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#pragma GCC diagnostic pop
#endif

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class DirectorTest : public EngineTest {
protected:
    // The story must be set before the scene enters, because tell() writes through the pointer
    // without a check. makeScene() sees to that.
    struct Witness : LayerColor {
        std::vector<std::string>* story = nullptr;

        void tell(std::string_view what) { story->push_back(fmt::format("{} {}", getName(), what)); }
        void onEnter() override
        {
            LayerColor::onEnter();
            tell("enters");
        }
        void onEnterTransitionDidFinish() override
        {
            LayerColor::onEnterTransitionDidFinish();
            tell("is in");
        }
        void onExit() override
        {
            LayerColor::onExit();
            tell("exits");
        }
    };

    // The witnesses speak once more as they leave.
    void TearDown() override { director().shutdown(); }

    Scene* makeScene(std::string name, Color4 color = Paint::kWhite)
    {
        auto* witness = makeAutoreleased<Witness>();
        witness->story = &story;
        witness->setName(std::move(name));
        witness->setColor(color.rgb());
        return Scene::create(witness);
    }

    void startWith(Scene* first)
    {
        director().replaceScene(first);
        // A requested scene takes over in the next frame. The story is cleared after that, so it
        // starts with what the test itself causes.
        step();
        story.clear();
    }

    std::vector<std::string> story;
};

TEST_F(DirectorTest, AFadeShowsTheOldSceneThenTheNewAndTakesNoInput)
{
    int inputs = 0;
    const auto touches = makeRef<TouchListener>();
    touches->onBegan = [&](const Touch&) { return ++inputs; };
    const auto keys = makeRef<KeyListener>();
    keys->onReleased = [&](KeyEvent&) { ++inputs; };
    EventDispatcher::getInstance().add(touches, 1);
    EventDispatcher::getInstance().add(keys, 1);
    startWith(makeScene("old", Paint::kRed));
    // A weak pointer does not keep the scene alive, so it shows below whether the director has let
    // go of it.
    const WeakPtr<Scene> old = &scene();

    director().replaceScene(makeScene("new", Paint::kBlue), 0.8f);
    // The old scene darkens for the first 0.4 s and the new one brightens for the rest. About 0.2
    // s in, red has fallen to 128, and about 0.6 s in, blue has risen to 128. The extra frame is
    // the one in which the fade begins.
    step(0.2f + kFrame);
    EXPECT_THAT(pixelAt(9, 9), IsColor({128, 0, 0, 255}));
    tap({9, 9});
    pressKey(Key::Back);
    step(0.4f - 3 * kFrame);
    EXPECT_THAT(pixelAt(9, 9), IsColor({0, 0, 128, 255}));
    // The new scene has entered by now, but the old one exits only when the fade is over.
    EXPECT_THAT(story, ElementsAre("new enters"));
    EXPECT_EQ(inputs, 0);

    step(0.2f);
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_THAT(story, ElementsAre("new enters", "old exits", "new is in"));
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(pixelAt(9, 9), Paint::kBlue);
    // The same tap as before counts now, which proves that the fade held it back and not the
    // listener.
    tap({9, 9});
    EXPECT_EQ(inputs, 1);
}

TEST_F(DirectorTest, TheLastRequestWins)
{
    // Without a pause b is replaced before it ever enters. After 0.2 s the screen still shows a,
    // so b leaves and c fades in over a. After 0.6 s b is on screen, so a leaves at once and b
    // becomes the scene to fade from.
    struct Case {
        float interruptAfter;
        float fade;
        std::vector<std::string> expected;
    };
    for (const Case& each : {Case{0, 0, {"a exits", "c enters", "c is in"}},
                             {0.2f, 0.8f, {"b enters", "b exits", "c enters", "a exits", "c is in"}},
                             {0.6f, 0.8f, {"b enters", "a exits", "c enters", "b exits", "c is in"}},
                             {0.6f, 0, {"b enters", "a exits", "b exits", "c enters", "c is in"}}}) {
        startWith(makeScene("a"));
        director().replaceScene(makeScene("b"), 0.8f);
        if (each.interruptAfter > 0)
            step(each.interruptAfter);
        // Taken in the middle of the fade. The next fade has to begin at this very brightness,
        // while a change without a fade shows c in plain white at once.
        const Color4 before = pixelAt(9, 9);
        director().replaceScene(makeScene("c"), each.fade);
        step();
        EXPECT_THAT(pixelAt(9, 9), IsColor(each.fade > 0 ? before : Paint::kWhite)) << "a fade goes on without a flash";
        step(1);
        EXPECT_EQ(story, each.expected);
    }
}

TEST_F(DirectorTest, TimeFollowsTheClockButNotThroughStallsOrStops)
{
    std::vector<float> steps;
    const auto frameAfter = [](double seconds) {
        Clock::advance(seconds);
        director().update();
    };
    scene().schedule("watch", [&](float dt) { steps.push_back(dt); });
    // This frame takes up the time that passed before the test, and its step is thrown away.
    frameAfter(0);
    steps.clear();

    frameAfter(0.02);
    frameAfter(30);
    frameAfter(-5);
    director().stopLoop();
    frameAfter(0.02);
    director().startLoop();
    frameAfter(0.05);
    frameAfter(0.03);
    // Six frames give five steps. A stall of 30 s is cut to the longest step and a clock set back
    // counts as 0. The stopped loop adds no step, and the first frame after the restart counts 0,
    // not the time in between.
    EXPECT_THAT(steps, ElementsAre(FloatEq(0.02f), Director::kLongestStep, 0, 0, FloatEq(0.03f)));
}

TEST_F(DirectorTest, TheDesignAreaFillsTheScreenAndIsCroppedOnOneAxis)
{
    // The width decides here: 384 / 768 is a scale of 0.5, so the design height of 1363 becomes
    // 681.5 and loses (681.5 - 512) / 2 = 84.75 pixels at either end, or 169.5 in design units.
    useScreen({384, 512});
    EXPECT_EQ(director().getVisibleRect(), Rect(0, 169.5f, 768, 1024));
    EXPECT_EQ(director().getView().getViewport(), Rect(0, -84.75f, 384, 681.5f));
    show(LayerColor::create(Paint::kRed, {20, 20}), {0, 169.5f});
    // The square covers 10 by 10 pixels in the lower left corner. Rows of the image count from the
    // top, so 506 of 512 lies within it.
    EXPECT_EQ(director().captureFrame()->getPixel(5, 506), Paint::kRed);

    // Now the height decides at a scale of 1, and (768 - 300) / 2 = 234 is cut off on either side.
    // Frame positions count down from the top, so 63 becomes 1363 - 63 = 1300.
    useScreen({300, 1363});
    EXPECT_EQ(director().getVisibleRect(), Rect(234, 0, 300, 1363));
    EXPECT_EQ(director().getView().frameToWorld({10, 63}), Vec2(244, 1300));
}

TEST_F(DirectorTest, AResizedWindowShowsTheSamePictureBetweenBars)
{
    useScreen({400, 200});
    View& view = director().getView();
    view.reset({300, 400});
    view.setDesignResolution(kScreen);
    const Rect visible = view.getVisibleRect();
    show(LayerColor::create(Paint::kRed));

    // The picture keeps its 300 to 400 shape, so it shrinks to 150 by 200 and leaves bars of (400
    // - 150) / 2 = 125 pixels. Columns 123 and 127 lie on either side of that edge.
    view.resizeFrame({400, 200});
    const RefPtr<Image> frame = director().captureFrame();
    EXPECT_EQ(view.getVisibleRect(), visible);
    EXPECT_EQ(frame->getPixel(123, 100), Paint::kBlack);
    EXPECT_EQ(frame->getPixel(127, 1), Paint::kRed);
    EXPECT_NEAR(view.frameToWorld({125, 200}).y, visible.minY(), 0.01);
}

TEST_F(DirectorTest, ShutdownReleasesEverything)
{
    // The first shutdown clears what the fixture has set up, so that the counts taken next are a
    // true starting point.
    director().shutdown();
    const int objectsBefore = Ref::getLiveCount();
    const std::size_t bytesBefore = Texture::getTotalBytes();

    // The timer and the listener below each capture this node. Its count must be back at 1 in the
    // end, which shows that both closures were destroyed.
    const RefPtr<Node> held = Node::create();
    startWith(Scene::create(Sprite::create(writePicture("a.png", 4, 4))));
    director().draw();
    // The fade is left unfinished, so shutdown has two scenes to release.
    director().replaceScene(makeScene("next"), 1);
    step();
    Scheduler::getInstance().schedule(nullptr, "timer", [held](float) {});
    EventDispatcher::getInstance().addCustomListener("event", [held](const CustomEvent&) {});
    director().atShutdown([this] { story.push_back("first in"); });
    director().atShutdown([this] { story.push_back("last in"); });

    director().shutdown();
    // Scenes exit before the shutdown functions run, and those run in reverse order of their
    // registration.
    EXPECT_THAT(story, ElementsAre("next enters", "next exits", "last in", "first in"));
    // The one object more is the node that the test still holds.
    EXPECT_EQ(Ref::getLiveCount(), objectsBefore + 1);
    EXPECT_EQ(held->getReferenceCount(), 1);
    EXPECT_EQ(Texture::getTotalBytes(), bytesBefore);
}

TEST_F(DirectorTest, SettingsThatWereNotFlushedReachTheDiskAtShutdown)
{
    Settings::getInstance().set("late", 7);
    // Nothing has asked for a flush, so the value can reach the file only through the shutdown.
    director().shutdown();
    EXPECT_EQ(Plist::read(writablePath() + "settings.plist"), (ValueMap{{"late", 7}}));
}

using SteadyFrameTest = SkeletonTest;

TEST_F(SteadyFrameTest, AFrameLikeTheOneBeforeAllocatesNothing)
{
#ifndef VELLORY_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "the heap is the sanitizer's";
#endif
    writePicture("dot.png", 4, 4);
    // At 30 particles a second that live 0.5 s, about 15 exist at once. That is below the limit of
    // 20, so the number settles and sparks keep being born and dying during the count.
    const ValueMap sparks{
        {"textureFileName", "dot.png"}, {"maxParticles", 20},     {"emissionRate", 30}, {"duration", -1},
        {"particleLifespan", 0.5},      {"startParticleSize", 8}, {"speed", 60},        {"angleVariance", 180},
        {"startColorAlpha", 1}};

    show(LayerGradient::create(Paint::kBlue, Paint::kGreen));
    Sprite* spinner = show(Sprite::create(writePicture("card.png", 32, 32, Paint::kRed)), {100, 100});
    // One round takes 0.9 s, so it starts anew within both the warm-up and the counted second.
    spinner->runAction(repeatForever(sequence(rotateBy(0.5f, 90), fadeTo(0.2f, 100), fadeTo(0.2f, 255))));
    show(ParticleSystem::create(writeText("sparks.plist", Plist::print(sparks))), {300, 300});
    Label* label = show(Label::createWithSystemFont("Steady", "", 30), {400, 1000});
    label->enableOutline(Paint::kBlack, 2);
    label->enableShadow(Paint::kBlack);
    NineSliceSprite* panel = show(NineSliceSprite::create("card.png"), {600, 200});
    panel->setContentSize({120, 60});
    ProgressTimer* bar = show(ProgressTimer::create(spinner, ProgressTimer::Direction::LeftToRight), {600, 400});
    bar->runAction(repeatForever(sequence(progressTo(0.5f, 100), progressTo(0.5f, 0))));
    ClippingNode* spotlight = show(ClippingNode::create(Sprite::create("card.png")), {200, 800});
    spotlight->setInverted(true);
    spotlight->addChild(LayerColor::create(Paint::kWhite, {100, 100}));
    SkeletonNode* figure = show(
        makeAutoreleased<SkeletonNode>(*SkeletonData::load("figure.json", *Atlas::load("figure.atlas"), 1)), kPlace);
    figure->getPlayer().play(0, "bend", true);
    int ticks = 0;
    scene().schedule("tick", [&](float) { ++ticks; });

    const auto frame = [] {
        Clock::advance(1.0 / 60);
        director().update(kFrame);
        director().draw();
    };
    // Two seconds let caches and buffers grow to their lasting size. Allocations made in this time
    // are not counted.
    for (int warmUp = 0; warmUp < 120; ++warmUp)
        frame();
    t_allocations = 0;
    t_countingAllocations = true;
    for (int steady = 0; steady < 60; ++steady)
        frame();
    // Switched off before the expectations, which may allocate memory themselves.
    t_countingAllocations = false;

    EXPECT_EQ(t_allocations, 0);
    // 120 + 60 frames, one tick each. With the draw calls below, this shows that the frames did
    // real work and the zero is not that of an idle scene.
    EXPECT_EQ(ticks, 180);
    EXPECT_GT(countDrawCalls(), 5);
}

} // namespace
} // namespace vellory
