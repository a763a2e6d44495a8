/*
 * Plays the animations of a small jointed figure and checks the pose, the pixels drawn and the
 * callbacks sent. Each test starts with a node loaded from the figure's atlas and JSON files,
 * which takes its pose from a player with numbered tracks. Tests move time either through step,
 * which runs the scene, or by advancing the player directly. The last test damages the files one
 * spot at a time and expects loading to fail with a single log line.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "support/SkeletonTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SkeletonNodeTest : public SkeletonTest {
protected:
    // The atlas comes first because the skeleton's data is loaded against it. A failed atlas gives
    // null here too, so callers can test one result for both files.
    static RefPtr<SkeletonData> load(float scale = 1)
    {
        const RefPtr<Atlas> atlas = Atlas::load("figure.atlas");
        return atlas ? SkeletonData::load("figure.json", *atlas, scale) : nullptr;
    }

    SkeletonPlayer& player() const { return m_node->getPlayer(); }
    // Returns a copy, so it has to be asked for again after time has moved.
    Placement elbow() const { return m_node->getSkeleton().getPose().bones[1]; }

    void listen()
    {
        m_node->setCompleteListener([this](int track) { m_heard.push_back(fmt::format("complete {}", track)); });
        // Name and text are joined without a space: "blink" with "shut" is heard as "blinkshut".
        m_node->setEventListener([this](const SkeletonEvent& event) { m_heard.push_back(event.name + event.text); });
    }

    // Built with the fixture itself, before SetUp runs, and load is dereferenced unchecked, so
    // good files must exist by the time the base class is constructed.
    SkeletonNode* m_node = show(makeAutoreleased<SkeletonNode>(*load()), kPlace);
    std::vector<std::string> m_heard;
};

TEST_F(SkeletonNodeTest, AWeightedMeshBendsWithItsBonesAndKeepsItsLastPose)
{
    EXPECT_THAT(pixelAt(kPlace + Vec2(180, 0)), IsColor(Paint::kRed));
    EXPECT_EQ(countDrawCalls(), 1);

    player().play(0, "bend", false);
    step(1.5f);

    // The animation lasts 1 s and does not loop, so after 1.5 s the track is empty. The pose it
    // ended on stays until setToSetupPose is called.
    EXPECT_EQ(player().getCurrent(0), nullptr);
    EXPECT_THAT(pixelAt(kPlace + Vec2(40, 0)), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(kPlace + Vec2(100, 80)), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(kPlace + Vec2(180, 0)), IsColor(Paint::kBlack));
    // Halfway between the two bones, the outer corner of the joint is at (105, -5).
    EXPECT_THAT(pixelAt(kPlace + Vec2(102, -2)), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(kPlace + Vec2(98, -8)), IsColor(Paint::kBlack));

    m_node->setToSetupPose();
    EXPECT_THAT(pixelAt(kPlace + Vec2(180, 0)), IsColor(Paint::kRed));
}

TEST_F(SkeletonNodeTest, ASkinSwapsPicturesOnLinkedMeshesAndRegions)
{
    EXPECT_TRUE(m_node->setSkin("night"));
    // A skin that does not exist is refused, and the one already chosen stays on.
    EXPECT_FALSE(m_node->setSkin("day"));
    EXPECT_THAT(pixelAt(kPlace + Vec2(180, 0)), IsColor(Paint::kBlue));
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kBlue));

    m_node->setSkin("");
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kGreen));
}

TEST_F(SkeletonNodeTest, SlotKeysAndTheNodesTintColourWhatIsDrawn)
{
    player().play(0, "shrug", false);
    // Starting an animation changes nothing on the screen until time moves.
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kGreen));
    step(0.5f);
    EXPECT_THAT(pixelAt(kBadge), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(kPlace + Vec2(40, 0)), IsColor({64, 0, 0, 255}));

    m_node->setOpacity(128);
    // The node's opacity multiplies the slot's colour: 64 * 128/255 = 32.
    EXPECT_THAT(pixelAt(kPlace + Vec2(40, 0)), IsColor({32, 0, 0, 255}));
    m_node->setOpacity(0);
    EXPECT_EQ(countDrawCalls(), 0);
}

TEST_F(SkeletonNodeTest, KeysAreJoinedByTheirCurves)
{
    struct Moment {
        float time;
        Vec2 place;
    };
    for (const Moment& moment : {Moment{0.9f, {100, 0}}, {1, {110, 0}}, {1.6875f, {141.25f, 0}}, {2.5f, {260, 20}}}) {
        SCOPED_TRACE(moment.time);
        // Starts afresh for each moment and gets there in one advance, so a result does not depend
        // on the moments before it.
        player().play(0, "slide", false);
        player().advance(moment.time);
        EXPECT_THAT(elbow().position, IsAt(moment.place.x, moment.place.y));
    }
}

TEST_F(SkeletonNodeTest, EveryLapSendsEachEventOnceWithoutAFrameBeingDrawn)
{
    listen();
    player().play(1, "bend", true);
    step(2.25f);
    // A lap is 1 s long, so 2.25 s hold two full laps and the "yawn" that opens the third. The
    // completion of a lap comes before the first event of the next.
    EXPECT_THAT(m_heard, ElementsAre("yawn", "blinkshut", "blinkopen", "complete 1", "yawn", "blinkshut", "blinkopen",
                                     "complete 1", "yawn"));
}

TEST_F(SkeletonNodeTest, QueuedAnimationsStartOnTimeAndTakeOverWhatIsLeftOfTheStep)
{
    listen();
    player().play(0, "shrug", false);
    // Due 0.5 s after the shrug began. A first step of 0.75 s crosses that point, and the
    // remaining 0.25 s go to the slide.
    player().enqueue(0, "slide", true, 0.5f);
    player().enqueue(0, "shrug", true, 2);
    player().enqueue(0, "slide", false, 0);

    struct Moment {
        float step;
        std::string animation;
        double time;
    };
    for (const Moment& moment :
         {Moment{0.75f, "slide", 0.25}, {1, "slide", 1.25}, {0.5f, "shrug", 0.25}, {0.5f, "slide", 0.25}}) {
        player().advance(moment.step);
        EXPECT_EQ(player().getCurrent(0)->animation->name, moment.animation);
        EXPECT_NEAR(player().getCurrent(0)->time, moment.time, 1e-4);
    }
    // The two come from the shrugs, which last 0.5 s. The slide is replaced before its end and
    // reports nothing.
    EXPECT_THAT(m_heard, ElementsAre("complete 0", "complete 0"));

    player().enqueue(0, "bend", true, 0.1f);
    // play clears what was queued on the track, so the bend due after 0.1 s does not start. The
    // two refused calls below leave the shrug running.
    player().play(0, "shrug", true);
    EXPECT_EQ(player().play(0, "cartwheel", true), nullptr);
    EXPECT_EQ(player().play(-1, "bend", true), nullptr);
    step(1);
    EXPECT_EQ(player().getCurrent(0)->animation->name, "shrug");
}

TEST_F(SkeletonNodeTest, AMixBlendsFromWhereTheLastAnimationWasAndHigherTracksWin)
{
    player().setMix("bend", "shrug", 0.4f);
    player().play(0, "bend", true);
    player().advance(0.5f);
    player().play(0, "shrug", true);
    player().advance(0.1f);
    // The bend is held at 45 degrees, where it was interrupted. After 0.1 of 0.4 s a quarter of
    // the way to -30 is done: 45 - 18.75 = 26.25.
    EXPECT_NEAR(elbow().rotation, 45 - 75 * 0.25f, 0.01f);
    player().advance(0.4f);
    EXPECT_FLOAT_EQ(elbow().rotation, -30);

    player().play(1, "bend", true);
    player().advance(0.2f);
    // Track 1 overrides the -30 of track 0: 0.2 s of 90 degrees a second is 18.
    EXPECT_NEAR(elbow().rotation, 18, 0.01f);
}

TEST_F(SkeletonNodeTest, AListenerMayStartAnimationsReplaceItselfAndRemoveTheNode)
{
    const WeakPtr<Node> watched = m_node;
    // The captured name is read after the listener has been replaced, so the running callback must
    // outlive its own replacement.
    m_node->setCompleteListener([this, name = std::string("bend")](int) {
        m_node->setCompleteListener([this](int) { m_node->removeFromParent(); });
        player().play(5, name, false);
    });
    player().play(0, "shrug", false);
    step(1);
    // The shrug ends after 0.5 s, which leaves the bend 0.5 s, or 45 degrees. The margin of 2
    // covers one frame, worth 1.5 degrees.
    EXPECT_NEAR(elbow().rotation, 45, 2);
    step(1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(SkeletonNodeTest, TheLoadingScaleStretchesBonesPicturesAndMoves)
{
    SkeletonNode* doubled = makeAutoreleased<SkeletonNode>(*load(2));
    EXPECT_EQ(doubled->getBoundingBox(), Rect(-140, -20, 540, 280));
    doubled->getPlayer().play(0, "slide", false);
    // This node is not in the scene, so its update is called by hand.
    doubled->update(3);
    EXPECT_THAT(doubled->getSkeleton().getPose().bones[1].position, IsAt(620, 80));
}

TEST_F(SkeletonNodeTest, AMalformedFileGivesNullAndOneLineThatNamesIt)
{
    // One damage: in the named file, the text sound is exchanged for broken.
    struct Fault {
        std::string file, sound, broken;
    };
    // Among the damages are broken syntax, unknown names, indices out of range, lists of the wrong
    // length, sizes that are zero or not finite, and key times that run backwards.
    const Fault faults[] = {
        {"figure.atlas", "xy: 22, 2", "xy: 26, 2"},
        {"figure.atlas", "xy: 22, 2", "xy: -1, 2"},
        {"figure.atlas", "size: 20, 10", "size: 1e30, nan"},
        {"figure.atlas", "size: 20, 10", "size: 0, 10"},
        {"figure.atlas", "blank: true", "rotate: true"},
        {"figure.json", R"("bones")", R"("bones)"},
        {"figure.json", R"("bones")", R"("stones")"},
        {"figure.json", R"("parent": "root")", R"("parent": "elbow")"},
        {"figure.json", R"("bone": "pin")", R"("bone": 7)"},
        {"figure.json", R"("region": "red")", R"("region": "pink")"},
        {"figure.json", R"("source": "arm")", R"("source": "leg")"},
        {"figure.json", "3, 4, 5]", "3, 4, 6]"},
        {"figure.json", "3, 4, 5]", "3, 4, -1]"},
        {"figure.json", "3, 4, 5]", "3, 4]"},
        {"figure.json", "1, 1, 1, 0]", "1, 1]"},
        {"figure.json", R"({"elbow": 1})", R"({"knee": 1})"},
        {"figure.json", R"({"elbow": 1})", R"({"elbow": 0})"},
        {"figure.json", "[[0, 0], [1, 90]]", "[[1, 0], [0, 90]]"},
        {"figure.json", "[[0, 0], [1, 90]]", "[]"},
        {"figure.json", R"("slot": "badge", "property")", R"("bone": "pin", "property")"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.broken);
        const std::string_view original = fault.file.ends_with("json") ? kJson : kAtlas;
        // Replaces the first match. The sound text must occur in the original, or replace throws
        // because find gave no position.
        writeText(fault.file,
                  std::string(original).replace(original.find(fault.sound), fault.sound.size(), fault.broken));
        const std::size_t linesBefore = logLines().size();

        EXPECT_EQ(load(), nullptr);
        ASSERT_EQ(logLines().size(), linesBefore + 1);
        EXPECT_THAT(logLines().back(), HasSubstr(fault.file));
        // Puts the good file back, since the next case needs both files whole except for its own
        // damage.
        writeText(fault.file, original);
    }
}

} // namespace
} // namespace vellory
