/*
 * Checks a skeleton figure and the cache that shares its data, by pixels, getters and log lines.
 * The name "figure" stands for figure.json and figure.atlas, which are loaded through one cache,
 * and m_figure is on show when a test begins. Slot pictures and opacities belong to the single
 * figure, while the loaded data is shared by figures made from the same files. Animations and
 * fades advance with step().
 */
#include "framework/skeleton/RQSkeletonAnimation.h"

#include "engine/render/Renderer.h"
#include "engine/skeleton/SlotTextureRegistry.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "support/SkeletonTest.h"

#include <thread>

namespace vellory {
namespace {

using testing::Contains;
using testing::Each;
using testing::StartsWith;

class RQSkeletonAnimationTest : public SkeletonTest {
protected:
    static constexpr Vec2 kDressLeft{30, -150};
    static constexpr Vec2 kDressRight{170, -150};

    // The cache outlives the fixture, so it is emptied here; otherwise a later test could be given
    // data loaded during this one.
    ~RQSkeletonAnimationTest() override { cache().removeAllSkeletonData(); }

    static RQSkeletonDataCache& cache() { return RQSkeletonDataCache::getInstance(); }
    static RQSkeletonAnimation* showFigure(Vec2 place)
    {
        return show(RQSkeletonAnimation::createWithFile("figure"), place);
    }
    float elbowAngle() const { return m_figure->getSkeleton().getPose().bones[1].rotation; }

    RQSkeletonAnimation* m_figure = showFigure(kPlace);
};

TEST_F(RQSkeletonAnimationTest, ASlotPictureIsStretchedOverTheSetupAttachmentAndCanBeFlipped)
{
    writePicture("flag.png", 100, 100, [](int, int y) { return y < 50 ? Paint::kWhite : Paint::kBlue; });
    m_figure->setSlotTexture("badge", "flag.png");
    // The attachment is 40 by 60, whatever the size of the picture, so a point 18 and 28 from the
    // centre is inside, and 22 or 32 is outside.
    EXPECT_THAT(pixelAt(kBadge + Vec2(18, 28)), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(kBadge + Vec2(-18, -28)), IsColor(Paint::kBlue));
    EXPECT_THAT(pixelAt(kBadge + Vec2(22, 0)), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(kBadge + Vec2(0, 32)), IsColor(Paint::kBlack));

    m_figure->setSlotTexture("badge", "flag.png", "RGBA8888", true);
    EXPECT_THAT(pixelAt(kBadge + Vec2(18, 28)), IsColor(Paint::kBlue));

    // The earlier picture goes before the next is read, so one that cannot be read leaves the slot empty.
    m_figure->setSlotTexture("badge", "missing.png");
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kBlack));

    m_figure->setSkin("");
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kGreen));
    m_figure->clearSlotTexture("badge");
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kBlack));
}

TEST_F(RQSkeletonAnimationTest, ALentTextureOutlastsAnUnchangedKeyAndIsLetGoWhenReplaced)
{
    const auto white = makeRef<Texture>(*Image::load(writePicture("white.png", 4, 4)));
    m_figure->setSlotTexture("badge", white.get());
    m_figure->setSlotTexture("badge", white.get());
    m_figure->playAnimation("shrug");
    step(0.1f);
    // One reference is the test's and one the figure's: setting the same texture twice takes a
    // single reference, and the playing animation does not give it up.
    EXPECT_EQ(white->getReferenceCount(), 2);
    EXPECT_EQ(SlotTextureRegistry::find("_slotTextureKey_"), nullptr);
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kWhite));

    m_figure->clearSlotTexture("badge");
    EXPECT_EQ(white->getReferenceCount(), 1);
}

TEST_F(RQSkeletonAnimationTest, FiguresOnTheSameDataWearTheirOwnWrittenPictures)
{
    constexpr Vec2 kOtherPlace{300, 1100};
    RQSkeletonAnimation* other = showFigure(kOtherPlace);
    ASSERT_EQ(&other->getSkeletonData(), &m_figure->getSkeletonData());

    EXPECT_TRUE(m_figure->setSlotAttachmentTexture("dress", "cloth", writePicture("a.png", 20, 10, Paint::kBlue)));
    EXPECT_THAT(pixelAt(kOtherPlace + kDressLeft), IsColor(Paint::kBlack));
    EXPECT_TRUE(other->setSlotAttachmentTexture("dress", "unknown", writePicture("b.png", 20, 10, Paint::kWhite)));
    EXPECT_TRUE(other->setSlotAttachmentTexture("badge", nullptr, nullptr));

    // A picture that is not 20 by 10, a missing file and an unknown slot are refused, and the
    // earlier picture stays. Neither setSkin() nor setToSetupPose() takes it off, as the blue
    // pixel below shows.
    EXPECT_FALSE(m_figure->setSlotAttachmentTexture("dress", "cloth", writePicture("wide.png", 21, 10)));
    EXPECT_FALSE(m_figure->setSlotAttachmentTexture("dress", "cloth", "missing.png"));
    EXPECT_FALSE(m_figure->setSlotAttachmentTexture("hat", "cloth", "b.png"));
    m_figure->setSkin("");
    m_figure->setToSetupPose();

    EXPECT_THAT(pixelAt(kPlace + kDressLeft), IsColor(Paint::kBlue));
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kGreen));
    EXPECT_THAT(pixelAt(kOtherPlace + kDressLeft), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(kBadge + kOtherPlace - kPlace), IsColor(Paint::kBlack));
}

TEST_F(RQSkeletonAnimationTest, TransparentCellsAndClearedSlotsAreNotDrawn)
{
    const auto verticesDrawn = [] {
        director().draw();
        return director().getRenderer().getStats().vertices;
    };
    const int bare = verticesDrawn();
    m_figure->setSlotAttachmentTexture("dress", "cloth", writePicture("whole.png", 20, 10));
    const int whole = verticesDrawn();
    // Six of the 20 columns are opaque. The content rectangle below ends at -70 + 170 = 100, short
    // of kDressRight at 170, because transparent cells do not count.
    writePicture("half.png", 20, 10, [](int x, int) { return x < 6 ? Paint::kWhite : Paint::kClear; });
    m_figure->setSlotAttachmentTexture("dress", "cloth", "half.png");

    EXPECT_GT(whole, bare);
    EXPECT_THAT(pixelAt(kPlace + kDressLeft), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(kPlace + kDressRight), IsColor(Paint::kBlack));
    m_figure->setSlotOpacity("arm", 0);
    EXPECT_EQ(m_figure->getContentRectInNode(), Rect(-70, -200, 170, 330));

    // The arm must be visible again, or its vertices would be missing from the comparison with
    // bare.
    m_figure->setSlotOpacity("arm", 255);
    m_figure->setSlotAttachmentTexture("dress", nullptr, nullptr);
    EXPECT_EQ(verticesDrawn(), bare);
}

TEST_F(RQSkeletonAnimationTest, SlotsFadeAndKeepTheOpacityTheyAreGiven)
{
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int opacity = 0; opacity <= 255; ++opacity) {
        m_figure->setSlotOpacity("badge", static_cast<std::uint8_t>(opacity));
        ASSERT_EQ(m_figure->getSlotOpacity("badge"), opacity);
    }
    // A fade over 0 seconds changes nothing. The arm's fade is half done after 0.25 seconds, so
    // its red is 127, and over after 0.55.
    m_figure->slotFadeOut("badge", 0);
    m_figure->slotFadeOut("arm", 0.5f);
    step(0.25f);
    EXPECT_EQ(m_figure->getSlotOpacity("badge"), 255);
    EXPECT_THAT(pixelAt(kPlace + Vec2(40, 0)), IsColor({127, 0, 0, 255}));
    step(0.3f);
    EXPECT_EQ(m_figure->getSlotOpacity("arm"), 0);

    m_figure->setSlotOpacity("arm", 55);
    step(0.5f);
    // The fade starts from the current 55: half of the way to 255 adds 100, and the stop holds the
    // slot at 155.
    m_figure->slotFadeIn("arm", 1);
    step(0.5f);
    m_figure->stopSlotFadeTo("arm");
    step(0.5f);
    EXPECT_NEAR(m_figure->getSlotOpacity("arm"), 155, 1);
    EXPECT_EQ(m_figure->getSlotOpacity("hat"), 255);
}

TEST_F(RQSkeletonAnimationTest, TracksTellWhatPlaysAndWhatPlayedLast)
{
    m_figure->playAnimation("shrug");
    m_figure->addAnimation("bend", false, 0, 0.5f);
    m_figure->playAnimation("slide", true, 1);
    EXPECT_EQ(m_figure->getAnimationName(0), "shrug");
    EXPECT_FALSE(m_figure->isSkeletonAniCompleted(0));
    // bend starts after 0.5 seconds and lasts one second, so it has just ended; getAnimationName()
    // still names it, getPlayingAnimationName() does not.
    step(1.5f);

    EXPECT_EQ(m_figure->getAnimationName(0), "bend");
    EXPECT_EQ(m_figure->getPlayingAnimationName(0), "");
    EXPECT_TRUE(m_figure->isSkeletonAniCompleted(0));
    EXPECT_TRUE(m_figure->isAnimationLoop(1));
    EXPECT_FALSE(m_figure->isAnimationLoop(5));

    EXPECT_EQ(m_figure->getAnimationEventTime("bend", "blink"), 0.5f);
    EXPECT_EQ(m_figure->getAnimationEventTime("bend", "blink", "open", 1), 1);
    EXPECT_EQ(m_figure->getAnimationEventTime("bend", "blink", "open", 0), -1);
    EXPECT_EQ(m_figure->getAnimationEventTime("shrug", "badge"), -1);
}

TEST_F(RQSkeletonAnimationTest, AnimationsRunBackwardsPauseAndSeek)
{
    // A reversed run starts 0.01 before the end of the one-second clip, so after 0.5 seconds it
    // stands at 0.49 of the 90 degrees. Looped, it starts over after a second: 0.99 - 0.25 = 0.74.
    m_figure->playAnimationReverse("bend");
    step(0.5f);
    EXPECT_NEAR(elbowAngle(), 0.49f * 90, 0.1f);
    step(1);
    EXPECT_EQ(elbowAngle(), 0);

    m_figure->playAnimationReverse("bend", true);
    step(1.25f);
    EXPECT_NEAR(elbowAngle(), 0.74f * 90, 0.2f);

    ClipRun* run = m_figure->playAnimation("bend");
    step(0.25f);
    m_figure->pauseAnimation(run);
    step(0.25f);
    EXPECT_NEAR(elbowAngle(), 22.5f, 0.1f);
    // A seek changes the pose at once, even on a paused run, so no step() is needed before the
    // angle is read.
    m_figure->seekAnimation(run, 0.5f);
    EXPECT_FLOAT_EQ(elbowAngle(), 45);
}

TEST_F(RQSkeletonAnimationTest, BonesAndSlotsSayWhereTheyAre)
{
    m_figure->setScale(2);
    EXPECT_THAT(m_figure->getBoneWorldPosition("elbow"), IsAt(500, 600));
    EXPECT_THAT(m_figure->getSlotWorldPosition("badge"), IsAt(180, 770));
    EXPECT_THAT(m_figure->getBoneWorldPosition("knee"), IsAt(0, 0));

    Vec2 anchor;
    Vec2 position;
    Size size;
    // Starts at 1 so that the 0 below proves it was written. The second call, for an unknown slot,
    // leaves the four values as they are. The anchor puts the slot's origin 10 and 15 from the
    // corner of the 40 by 60 picture.
    float rotation = 1;
    m_figure->getSlotInfo("badge", anchor, position, size, rotation);
    m_figure->getSlotInfo("hat", anchor, position, size, rotation);
    EXPECT_EQ(anchor, Vec2(0.25f, 0.25f));
    EXPECT_THAT(position, IsAt(240, 685));
    EXPECT_EQ(size, Size(40, 60));
    EXPECT_EQ(rotation, 0);
}

TEST_F(RQSkeletonAnimationTest, BoundNodesRideOnBonesUntilTheyAreUnboundOrGone)
{
    Node* shelf = show(Node::create(), {100, 100});
    shelf->setScale(2);
    Node* watch = Node::create();
    Node* gem = Node::create();
    shelf->addChild(watch);
    shelf->addChild(gem);
    EXPECT_TRUE(m_figure->bindNodeToBone(watch, "elbow", {0, 20}, true, 5));
    EXPECT_TRUE(m_figure->bindNodeToSlotAttachment(gem, "badge", nullptr, false, true));
    EXPECT_FALSE(m_figure->bindNodeToBone(watch, "knee"));
    EXPECT_FALSE(m_figure->bindNodeToSlotAttachment(watch, "arm"));

    m_figure->playAnimation("shrug");
    step();
    // Positions are turned into the space of shelf, which is at (100, 100) with scale 2: the world
    // point (400, 620) becomes (300 / 2, 520 / 2). The refused binds have not replaced the one to
    // elbow.
    EXPECT_THAT(watch->getPosition(), IsAt(150, 260));
    EXPECT_NEAR(watch->getRotation(), 35, 0.01f);
    EXPECT_THAT(gem->getPosition(), IsAt(80, 315));
    EXPECT_THAT(gem->getScaleXY(), IsAt(1, 1.5f));

    m_figure->removeBindNode(watch);
    // gem goes while it is still bound, so the next step has to manage without it.
    gem->removeFromParent();
    m_figure->setPosition({0, 0});
    step(0.1f);
    EXPECT_THAT(watch->getPosition(), IsAt(150, 260));
}

TEST_F(RQSkeletonAnimationTest, ItIsTouchedWhereItShowsOrWithinTheSizeItIsGiven)
{
    int clicks = 0;
    m_figure->setOnClick([&] { ++clicks; });
    const auto isHitAt = [&](Vec2 offset) {
        clicks = 0;
        tap(kPlace + offset);
        return clicks == 1;
    };
    // A negative scale still gives a rectangle with a positive width. The point 80 to the right is
    // outside it, until a touch size of 180 around the centre reaches 90 to either side.
    m_figure->setScale(-1, 2);
    EXPECT_EQ(m_figure->getContentRectInWorld(), Rect(100, 580, 270, 280));
    EXPECT_TRUE(isHitAt({-190, 250}));
    EXPECT_FALSE(isHitAt({80, 0}));

    m_figure->setAnchorPoint(Anchor::kCenter);
    m_figure->setTouchAbleSize({180, 20});
    EXPECT_FALSE(isHitAt({-190, 250}));
    EXPECT_TRUE(isHitAt({80, 0}));
}

TEST_F(RQSkeletonAnimationTest, ACloneSharesTheDataAndLooksTheSame)
{
    m_figure->setSlotAttachmentTexture("dress", "cloth", writePicture("white.png", 20, 10));
    m_figure->setColor({0, 255, 0});
    show(m_figure->clone()->nodeInstance());
    m_figure->removeFromParent();
    step();
    // The clone still shows the data, so the entry stays although the first figure is gone.
    cache().removeUnusedSkeletonData();

    EXPECT_NE(cache().getSkeletonData("figure.json"), nullptr);
    EXPECT_THAT(pixelAt(kPlace + kDressLeft), IsColor(Paint::kGreen));

    RQSkeletonAnimation* own = RQSkeletonAnimation::createUnshared("figure.json", "figure.atlas", 2);
    EXPECT_TRUE(own->isOwnsSkeletonData());
    EXPECT_THAT(own->cloneWithSkeletonData(false, false)->getBonePosition("elbow"), IsAt(200, 0));
}

TEST_F(RQSkeletonAnimationTest, TheCacheLoadsOnceAndDropsOnlyWhatNoNodeShows)
{
    // Held weakly, or the test itself would keep the data alive. Entries go by the path as
    // written, so ./figure.json is a second one.
    const WeakPtr<RQSkeletonData> data = cache().getSkeletonData("figure.json");
    EXPECT_NE(cache().addSkeletonData("./figure.json", "figure.atlas"), data.get());
    // A path that is in the cache is not read again, so the spoilt text does no harm until the
    // entry has been dropped.
    writeText("figure.json", "spoilt");
    EXPECT_EQ(cache().addSkeletonData("figure.json", "figure.atlas"), data.get());

    cache().removeUnusedSkeletonData();
    EXPECT_EQ(cache().getSkeletonData("./figure.json"), nullptr);
    EXPECT_NE(cache().getSkeletonData("figure.json"), nullptr);
    m_figure->removeFromParent();
    step();
    cache().removeUnusedSkeletonData();
    EXPECT_EQ(data.get(), nullptr);

    EXPECT_EQ(RQSkeletonAnimation::createWithFile("figure"), nullptr);
    EXPECT_EQ(RQSkeletonAnimation::createWithFile("nobody"), nullptr);
    EXPECT_EQ(cache().getSkeletonData("figure.json"), nullptr);
    EXPECT_THAT(logLines(), Contains(StartsWith("RQUtils: create spine read skeleton data file error: ")));
    EXPECT_THAT(logLines(), Contains("RQUtils: create spine data failed: figure.json, figure.atlas"));
    EXPECT_THAT(logLines(), Contains("RQUtils: create spine atlas failed: nobody.json, nobody.atlas"));
}

TEST_F(RQSkeletonAnimationTest, LoadingInTheBackgroundReportsBothPathsOnceTheDataIsStored)
{
    // The fixture has already loaded the figure, so the cache is emptied to give the background
    // load something to do.
    cache().removeAllSkeletonData();
    std::string report;
    cache().addSkeletonDataAsync("figure.json", "figure.atlas", &report,
                                 [](const std::string& json, const std::string& atlas, void* userData) {
                                     *static_cast<std::string*>(userData) = json + " " + atlas;
                                 });
    ASSERT_TRUE(stepUntil([&] {
        RQLayerJsonPreload::getInstance().waitUntilIdle();
        return !report.empty();
    }));
    EXPECT_EQ(report, "figure.json figure.atlas");
    EXPECT_NE(cache().getSkeletonData("figure.json"), nullptr);
}

TEST_F(RQSkeletonAnimationTest, WorkersThatLoadTheSameSkeletonAllGetTheOneThatIsStored)
{
    cache().removeAllSkeletonData();
    // Sized before the threads start, so the reference each one writes through stays valid. The
    // inner block ends by joining them, so the results are complete when they are read.
    std::vector<RQSkeletonData*> loaded(4);
    {
        std::vector<std::jthread> workers;
        for (RQSkeletonData*& result : loaded)
            workers.emplace_back([&result] { result = cache().addSkeletonData("figure.json", "figure.atlas"); });
    }
    // Four nulls beside an empty cache would satisfy Each(), so one result is first checked on its
    // own.
    ASSERT_NE(loaded.front(), nullptr);
    EXPECT_THAT(loaded, Each(cache().getSkeletonData("figure.json")));
}

} // namespace
} // namespace vellory
