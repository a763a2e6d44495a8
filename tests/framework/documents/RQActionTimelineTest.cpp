/*
 * Plays timelines from small documents and reads the outcome from the nodes they move. Time passes
 * through step() in seconds, and at speed 1 sixty timeline frames make a second. Most tests use
 * one star whose x position gives away the current frame, so a range, a wrap or an early stop can
 * be read as a plain number. Playing goes through the document, which finds the named range and
 * drives the nodes whose ActionTag the timelines carry.
 */
#include "framework/documents/RQActionTimeline.h"

#include "DocumentTest.h"
#include "engine/actions/Actions.h"
#include "framework/widgets/RQSprite.h"

namespace vellory {
namespace {

// The star moves one point a frame; it fades between frames 40 and 60.
constexpr const char* kStarTimelines = R"(
    {"ActionTag": 1, "Property": "Position", "Frames": [
        {"FrameIndex": 0, "X": 1000}, {"FrameIndex": 10, "X": 1010}, {"FrameIndex": 120, "X": 1120}]},
    {"ActionTag": 1, "Property": "Alpha", "Frames": [{"FrameIndex": 40, "Value": 200}, {"FrameIndex": 60, "Value": 0}]})";
// ActionTag 1 ties the star to the timelines; its name only serves the lookup in starOf().
constexpr const char* kStar = R"({"ctype": "SpriteObjectData", "Name": "star", "ActionTag": 1})";

class DocumentTimeline : public DocumentTest {
protected:
    // "early" leaves StartIndex out and so begins at 0. It covers frames 0 to 30 and "late" 30 to
    // 90, half a second and a second at speed 1.
    static std::string animation(const std::string& timelines, const std::string& speed = "1")
    {
        return R"("AnimationList": [{"Name": "early", "EndIndex": 30}, {"Name": "late", "StartIndex": 30, "EndIndex": 90}],
                  "Animation": {"Duration": 120, "Speed": )" +
               speed + R"(, "Timelines": [)" + timelines + "]}";
    }

    RQLayerJson& openStar(const std::string& timelines = kStarTimelines) { return open(kStar, animation(timelines)); }
    static Node& starOf(const RQLayerJson& document) { return *document.getSubNode("star"); }
    // The keys put x at 1000 plus the frame, so x = 1050 means frame 50. This holds just for
    // kStarTimelines.
    static float frameOf(const RQLayerJson& document) { return starOf(document).getPosition().x - 1000; }
};

TEST_F(DocumentTimeline, ShowsFrameZeroUntilPlayedAndLeavesAfterOnePass)
{
    RQLayerJson& document = openStar();
    step(1);
    EXPECT_EQ(frameOf(document), 0);
    // Frame 0 lies before the first alpha key at 40, and the value of that key applies until then.
    EXPECT_EQ(starOf(document).getOpacity(), 200);

    document.playAnimation("late");
    // The start of the range shows at once, before any step.
    EXPECT_FLOAT_EQ(frameOf(document), 30);
    step(20 * kFrame);
    EXPECT_FLOAT_EQ(frameOf(document), 50);
    // Frame 50 is halfway from 200 at frame 40 to 0 at frame 60.
    EXPECT_EQ(starOf(document).getOpacity(), 100);
    step(40 * kFrame);
    EXPECT_FLOAT_EQ(frameOf(document), 90);
    EXPECT_EQ(document.getNumberOfRunningActions(), 0u);
}

TEST_F(DocumentTimeline, ALoopWrapsWithoutUndoingTheGameAndStopAllEndsIt)
{
    RQLayerJson& document = openStar();
    document.playAnimation("early", true, true);
    // Set after the play has begun, as the start may itself write the opacity. The alpha keys at
    // 40 and 60 lie outside "early", so a wrap has no reason to write it again.
    starOf(document).setOpacity(7);
    step(65 * kFrame);
    // 65 frames are two passes of 30 and 5 more.
    EXPECT_FLOAT_EQ(frameOf(document), 5);
    EXPECT_EQ(starOf(document).getOpacity(), 7);

    starOf(document).runAction(delay(100));
    // An unknown name has no range to play, yet it stops the loop and the star's own delay. The
    // pose stays at frame 5, and the document still counts one running action.
    document.playAnimation("unknown");
    step(3);
    EXPECT_FLOAT_EQ(frameOf(document), 5);
    EXPECT_EQ(starOf(document).getNumberOfRunningActions(), 0u);
    EXPECT_EQ(document.getNumberOfRunningActions(), 1u);
}

TEST_F(DocumentTimeline, DurationsFollowTheSpeedAndNoFramesMeanNoTimeline)
{
    RQLayerJson& fast = open(kStar, animation(kStarTimelines, "2"));
    // 120 frames at 60 a second and speed 2 last 1 second, and the 60 frames of "late" last half
    // of one. An unknown name counts as 0.
    EXPECT_EQ(fast.getAnimationDuration(), 1);
    EXPECT_EQ(fast.getAnimationDuration("late"), 0.5f);
    EXPECT_EQ(fast.getAnimationDuration("unknown"), 0);
    // The empty name plays the whole timeline: 0.5 s x 60 x 2 = frame 60.
    fast.playAnimation("");
    step(0.5f);
    EXPECT_FLOAT_EQ(frameOf(fast), 60);

    EXPECT_EQ(open(kStar, R"("Animation": {"Duration": 0})").playAllAnimation(), nullptr);
}

TEST_F(DocumentTimeline, PartialPlaysIgnoreWhatLiesOutsideTheirRange)
{
    RQLayerJson& document = openStar();
    starOf(document).setOpacity(7);
    document.playAnimationOnly("early");
    step(1);
    EXPECT_EQ(starOf(document).getOpacity(), 7);
    // The position still heads for the key at 120 though it lies past the range, so frame 30 shows
    // 30. Compare playAnimationFramesOnly() below, which uses the keys inside the range alone and
    // rests on the last of them, at frame 10.
    EXPECT_FLOAT_EQ(frameOf(document), 30);

    document.playAnimationFramesOnly("early");
    step(1);
    EXPECT_FLOAT_EQ(frameOf(document), 10);
}

TEST_F(DocumentTimeline, ARelativePlayMovesAnotherNodeFromWhereItStands)
{
    RQLayerJson& document = openStar();
    Node* other = show(Node::create(), {0, 500});
    document.playAnimationRelative(other, std::nullopt);
    step(1);
    // The key values are added to where the node stood: 0 + 1060 at frame 60, and 500 + 0. The
    // star itself keeps its place.
    EXPECT_EQ(other->getPosition(), Vec2(1060, 500));
    EXPECT_EQ(starOf(document).getPosition(), Vec2(1000, 0));
}

TEST_F(DocumentTimeline, EditedPositionKeysHoldForLaterPlays)
{
    RQLayerJson& document = openStar();
    RQActionTimeline& timeline = *document.getActionTimeline();
    starOf(document).setPosition({1, 1});
    // Without an argument the first key takes the star's present position, (1, 1), so the star has
    // to be moved before this call.
    timeline.setFirstKeyframePosition();
    timeline.setKeyframePosition(1, {2, 2});
    // There are three position keys, 0 to 2, so index 3 must change nothing. The offset for
    // "moon", a name no node has, is ignored likewise.
    timeline.setKeyframePosition(3, {9, 9});
    timeline.setLastKeyframePosition({3, 3});
    timeline.setPositionFrameOffset("star", {10, 0});
    timeline.setPositionFrameOffset("moon", {500, 0});

    document.playAllAnimation();
    // The offset is added to the edited keys as they are played: (1, 1) + (10, 0), and in the same
    // way (12, 2) and (13, 3) further on.
    EXPECT_EQ(starOf(document).getPosition(), Vec2(11, 1));
    step(10 * kFrame);
    EXPECT_EQ(starOf(document).getPosition(), Vec2(12, 2));
    step(2);
    EXPECT_EQ(starOf(document).getPosition(), Vec2(13, 3));
}

TEST_F(DocumentTimeline, EveryKindOfKeyReachesItsNode)
{
    writePicture("wide.png", 33, 4);
    RQLayerJson& document = openStar(R"(
        {"ActionTag": 1, "Property": "Scale", "Frames": [{}, {"FrameIndex": 60, "X": 2, "Y": 4}]},
        {"ActionTag": 1, "Property": "RotationSkew", "Frames": [{"Tween": false, "X": 5}, {"FrameIndex": 60}]},
        {"ActionTag": 1, "Property": "AnchorPoint", "Frames": [{}, {"FrameIndex": 60, "X": 1}]},
        {"ActionTag": 1, "Property": "CColor", "Frames": [{}, {"FrameIndex": 60, "Color": {"R": 55}}]},
        {"ActionTag": 1, "Property": "ZOrder", "Frames": [{"Value": 3}, {"FrameIndex": 60, "Value": 9}]},
        {"ActionTag": 1, "Property": "VisibleForFrame", "Frames": [{}, {"FrameIndex": 30, "Value": false}]},
        {"ActionTag": 1, "Property": "Sparkle", "Frames": [{}]},
        {"ActionTag": 1, "Property": "FileData", "Frames": [
            {}, {"FrameIndex": 20, "TextureFile": {"Type": "Normal", "Path": "wide.png"}}]})");
    document.playAllAnimation();
    // Half a second is frame 30, midway between most of the keys.
    step(0.5f);
    const Node& star = starOf(document);
    // A scale key without values counts as 0, so halfway to (2, 4) is (1, 2). A colour key without
    // values counts as 255: (255 + 55) / 2 = 155.
    EXPECT_EQ(star.getScaleXY(), Vec2(1, 2));
    EXPECT_EQ(star.getRotationSkew(), Vec2(5, 0));
    EXPECT_EQ(star.getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(star.getColor().r, 155);
    // Z order does not blend but holds 3 until frame 60, as the rotation holds 5 because of
    // "Tween": false. The unknown property "Sparkle" is passed over.
    EXPECT_EQ(star.getLocalZOrder(), 3);
    EXPECT_FALSE(star.isVisible());
    EXPECT_EQ(star.getContentSize().width, 33);
}

TEST_F(DocumentTimeline, ControlPointsCountOnlyBesideTheEasingData)
{
    const std::string points = R"("Points": [{}, {"X": 0.3333}, {"X": 0.6667}, {"X": 1, "Y": 1}])";
    // Type 4 gives a quarter at half time. The points, with missing coordinates as 0, make a curve
    // whose height is the cube of the time: 0.125, or 12.5 of 100. Placed inside the easing data
    // they are not read, and the move stays even at 50.
    for (const auto& [easing, halfway] : {std::pair<std::string, float>{R"({"Type": 4})", 25},
                                          {R"({"Type": -1}, )" + points, 12.5f},
                                          {R"({"Type": -1, )" + points + "}", 50}}) {
        SCOPED_TRACE(easing);
        RQLayerJson& document = openStar(R"({"ActionTag": 1, "Property": "Position", "Frames": [{"EasingData": )" +
                                         easing + R"(}, {"FrameIndex": 60, "X": 100}]})");
        document.playAllAnimation();
        step(0.5f);
        EXPECT_NEAR(starOf(document).getPosition().x, halfway, 0.01);
    }
}

TEST_F(DocumentTimeline, EventsOfTheRangeFireOncePerPassEvenInASlowFrame)
{
    RQLayerJson& document = openStar(R"({"ActionTag": 1, "Property": "FrameEvent", "Frames": [
        {"FrameIndex": 10, "Value": "x"}, {"FrameIndex": 30, "Value": "a"}, {"FrameIndex": 41, "Value": "b"},
        {"FrameIndex": 42, "Value": "c"}, {"FrameIndex": 91, "Value": "x"}]})");
    std::string heard;
    RQActionTimeline* running = document.playAnimation("late", true, true, nullptr, [&heard](RQActionTimeline* copy) {
        copy->setEventCallback([&heard](Node*, const std::string& event) { heard += event; });
    });
    // 0.9 s covers frames 30 to 84 in one go and fires a, b and c, the event on the first frame
    // included. The next 0.2 s passes 90 and wraps to 36, which fires a once more. The keys at 10
    // and 91 lie outside the range.
    running->step(0.9f);
    running->step(0.2f);
    EXPECT_EQ(heard, "abca");
}

TEST_F(DocumentTimeline, AnInnerActionPlaysTheNestedRangeForTheTimeThatIsLeft)
{
    writeDocument("inner.json", kStar, animation(kStarTimelines));
    RQLayerJson& outer = open(nesting("inner.json"), animation(R"(
        {"ActionTag": 1, "Property": "Scale", "Frames": [{"X": 5, "Y": 5}]},
        {"ActionTag": 9, "Property": "ActionValue", "Frames": [
            {"SingleFrameIndex": 77}, {"FrameIndex": 50, "InnerActionType": "LoopAction"},
            {"FrameIndex": 100, "InnerActionType": "NoLoopAction", "CurrentAniamtionName": "late"}]})"));
    const RQLayerJson& inner = *outer.getSubLayerJson("nested");
    EXPECT_FLOAT_EQ(frameOf(inner), 77);
    // The outer scale timeline carries ActionTag 1, which is the tag of the inner star. Tags count
    // within their own document, so the star must keep its scale.
    EXPECT_EQ(starOf(inner).getScale(), 1);

    outer.playAllAnimation();
    step(1);
    // Frame 60 is 10 frames after the loop began at 50, and without a name the inner loop starts
    // from its frame 0.
    EXPECT_FLOAT_EQ(frameOf(inner), 10);
    step(3);
    // "late" starts at outer frame 100 from inner frame 30 and has 20 frames until the outer end
    // at 120, so it is cut off at 50 and does not run on to 90.
    EXPECT_FLOAT_EQ(frameOf(inner), 50);
    EXPECT_EQ(inner.getNumberOfRunningActions(), 0u);
}

} // namespace
} // namespace vellory
