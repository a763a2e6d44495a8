/*
 * Runs actions on two nodes without a director. The fixture enters the root by hand, and advance()
 * passes time to the ActionManager in steps that each test chooses. Actions made by note() add a
 * letter to the trace, so a trace tells which steps ran and in what order, while positions and
 * other properties show how far the timed ones have come.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace vellory {
namespace {

class ActionsTest : public testing::Test {
protected:
    ActionsTest()
    {
        root->addChild(node);
        // Nothing else enters the tree here, and actions wait until their node has entered.
        root->onEnter();
    }

    ~ActionsTest() override
    {
        // The reverse of the setup. No frame loop empties the autorelease pool, so it is drained
        // by hand.
        root->onExit();
        root->cleanup();
        AutoreleasePool::drain();
    }

    static void advance(float seconds) { ActionManager::getInstance().update(seconds); }
    Action* note(char letter)
    {
        return call([this, letter] { trace += letter; });
    }

    RefPtr<Node> root = Node::create();
    RefPtr<Node> node = Node::create();
    std::string trace;
};

TEST_F(ActionsTest, TimeLeftOverFlowsThroughNestedSteps)
{
    // The steps before the move take 1 s for the longer delay, 2 * 0.25 s for the repeat and 0.5 s
    // for the delay at double speed, 2 s in all. One advance of 2.25 s thus leaves 0.25 s for the
    // move, which puts x at 25. The null step is skipped.
    node->runAction(sequence(spawn(delay(0.5f), delay(1)), repeat(sequence(delay(0.25f), note('r')), 2),
                             speed(delay(1), 2), nullptr, moveTo(1, {100, 0}), note('e')));
    advance(2.25f);
    EXPECT_EQ(trace, "rr");
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    advance(0.75f);
    EXPECT_EQ(trace, "rre");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, WaitsForItsNodeToEnterAndRunsAgainOnAnother)
{
    // Held by the test, because the same action is run a second time on another node after the
    // first run is over.
    const RefPtr<Action> hop = sequence(moveBy(1, {0, 10}), note('h'));
    const RefPtr<Node> late = Node::create();
    late->runAction(hop);
    // These five seconds must not count, since the node is not in the tree yet.
    advance(5);
    EXPECT_EQ(trace, "");

    root->addChild(late);
    advance(1);
    node->setPosition({3, 3});
    node->runAction(hop);
    advance(1);
    EXPECT_EQ(trace, "hh");
    EXPECT_EQ(late->getPosition(), Vec2(0, 10));
    EXPECT_EQ(node->getPosition(), Vec2(3, 13));
}

TEST_F(ActionsTest, OnlyInstantStepsFollowARemoveSelf)
{
    // Removal ends the nested sequence and the outer one alike. Both still run their instant
    // steps, but the delay stops them, so x is not reached.
    node->runAction(sequence(sequence(removeSelf(), note('a')), note('b'), delay(0.1f), note('x')));
    // The test gives up its own reference, so the removal takes the node from its last holder here
    // while its sequence is still running.
    node.reset();
    AutoreleasePool::drain();
    advance(1);
    EXPECT_EQ(trace, "ab");
    EXPECT_TRUE(root->getChildren().empty());
}

TEST_F(ActionsTest, ALoopThatStopsItselfStartsNoFurtherRound)
{
    node->runAction(repeatForever(sequence(note('a'), delay(1), call([](Node* self) { self->stopAllActions(); }))));
    // The single step has time for three rounds. The stop at 1 s has to end the loop within it, or
    // the trace would show more letters.
    advance(3.5f);
    EXPECT_EQ(trace, "a");
}

TEST_F(ActionsTest, AStepMayRestartItsOwnSequence)
{
    // The lambda captures the variable by reference, as it gets its value only after the lambda is
    // made. The restart cuts off the first run, so its x does not follow.
    Action* story = sequence(note('a'), delay(1), call([&] { node->runAction(story); }), note('x'));
    node->runAction(story);
    advance(1);
    advance(0.5f);
    EXPECT_EQ(trace, "aa");
}

TEST_F(ActionsTest, EndlessLoopsKeepTimeAndNeverHang)
{
    node->runAction(repeatForever(sequence(delay(0.25f), note('t'))));
    root->runAction(repeatForever(note('i')));
    // At 0.8 s three delays of 0.25 s are over and 0.05 s is kept, so 0.2 s more completes the
    // fourth. The loop without any duration gets one round per update, as it could otherwise go on
    // for ever.
    advance(0.8f);
    advance(0.2f);
    EXPECT_EQ(trace, "tttiti");
}

TEST_F(ActionsTest, RelativeMovesAddUpAndFollowTheirRate)
{
    SpeedAction* drift = speed(cardinalSplineBy(4, {{0, 0}, {10, 50}, {0, 100}}), 1);
    node->setPosition({100, 100});
    node->runAction(drift);
    node->runAction(moveBy(1, {7, 0}));
    advance(1);
    EXPECT_GT(node->getPosition().x, 112); // the curve bulges beyond the straight line
    // The curve has 3 s left. At double rate half a second brings it to 2 of 4 s, its middle point
    // (10, 50), so x is 100 + 7 + 10 = 117 with the finished move.
    drift->setRate(2);
    advance(0.5f);
    EXPECT_NEAR(node->getPosition().x, 117, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 150, 1e-3);
}

TEST_F(ActionsTest, TweensStartFromTheNodeAndRotationTakesTheShortWay)
{
    node->setScale(2);
    node->setOpacity(100);
    node->setRotation(350);
    node->runAction(spawn(scaleBy(1, 3), fadeOut(1), rotateTo(1, 30), tintTo(1, {55, 255, 255}),
                          bezierTo(1, {{80, 0}, {0, 40}, {80, 40}})));
    // Halfway, the scale is between 2 and 2 * 3 = 6, red is between 255 and 55, and the rotation
    // has gone 20 of the 40 degrees from 350 up to 30.
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getScale(), 4);
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_FLOAT_EQ(node->getRotation(), 10);
    EXPECT_EQ(node->getColor().r, 155);
    // The first bezier point is the end and the other two are the controls. At half time x = 3/8 *
    // 0 + 3/8 * 80 + 1/8 * 80 = 40 and y = 3/8 * 40 + 3/8 * 40 + 0 = 30.
    EXPECT_EQ(node->getPosition(), Vec2(40, 30));
}

TEST_F(ActionsTest, AnOvershootMovesPastTheGoalButDoesNotWrapTheOpacity)
{
    node->setOpacity(0);
    node->runAction(spawn(easeBackOut(moveTo(1, {100, 0})), easeBackOut(fadeIn(1))));
    // The eased progress is about 1.1 here. Opacity would come to about 280, which wraps to 24 in
    // a byte unless it is clamped.
    advance(0.6f);
    EXPECT_GT(node->getPosition().x, 105);
    EXPECT_EQ(node->getOpacity(), 255);
    advance(0.4f);
    EXPECT_EQ(node->getPosition().x, 100);
}

TEST_F(ActionsTest, BlinkEndsAsVisibleAsItBegan)
{
    // Each blink takes 1 s, hidden in its first half and visible in its second. The samples at
    // 0.4, 0.8, 1.2, 1.6 and 2 s read 01011.
    node->runAction(blink(2, 2));
    for (int i = 0; i < 5; ++i) {
        advance(0.4f);
        trace += node->isVisible() ? '1' : '0';
    }
    EXPECT_EQ(trace, "01011");
}

TEST_F(ActionsTest, AnOrbitNarrowsTheNodeAboutItsAnchor)
{
    node->setContentSize({100, 60});
    node->setAnchorPoint(Anchor::kCenter);
    node->runAction(orbitCamera(1, -90, 90));
    // The orbit starts at -90 degrees, edge on, and turns by 90. After a third it stands at -60,
    // whose cosine of 0.5 halves the width to 50.
    advance(1.0f / 3);
    EXPECT_NEAR(node->getBoundingBox().minX(), -25, 1e-3);
    EXPECT_NEAR(node->getBoundingBox().size.width, 50, 1e-3);
    advance(1);
    EXPECT_EQ(node->getBoundingBox(), Rect(-50, -30, 100, 60));
}

TEST(Easing, CurvesHaveTheirStandardValues)
{
    struct Sample {
        Easing easing;
        float progress;
        float expected;
    };
    // QuadInOut at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. BackIn dips below zero on purpose of its
    // curve, and a number that names no easing leaves the progress as it is.
    for (const Sample& sample : {Sample{Easing::SineOut, 0.5f, 0.7071f},
                                 {Easing::QuadInOut, 0.75f, 0.875f},
                                 {Easing::CubicOut, 0.5f, 0.875f},
                                 {Easing::QuartIn, 0.5f, 0.0625f},
                                 {Easing::QuintInOut, 0.25f, 0.0156f},
                                 {Easing::ExpoIn, 0.8f, 0.25f},
                                 {Easing::CircOut, 0.2f, 0.6f},
                                 {Easing::ElasticIn, 0.7f, 0.125f},
                                 {Easing::BackIn, 0.5f, -0.0877f},
                                 {Easing::BounceOut, 0.5f, 0.7656f},
                                 {static_cast<Easing>(31), 0.3f, 0.3f}}) {
        SCOPED_TRACE(static_cast<int>(sample.easing));
        EXPECT_NEAR(eased(sample.easing, sample.progress), sample.expected, 1e-3);
    }
}

} // namespace
} // namespace vellory
