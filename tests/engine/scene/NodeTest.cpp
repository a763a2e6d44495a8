/*
 * Checks the node tree by its numbers and callbacks instead of by pixels: transforms, inherited
 * opacity, entering and leaving, timers and actions. Nodes hang in a running scene, and time moves
 * through step, which without an argument is one frame of 1/60 s. Callbacks write into counters
 * and strings owned by the test, so the order and number of calls can be compared afterwards.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using NodeTest = EngineTest;

MATCHER_P2(IsAt, x, y, "")
{
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

// Runs the base version first and then notes the call, so the list holds the order in which the
// node was told.
struct Witness : Node {
    void onEnter() override { Node::onEnter(), calls.push_back("enter"); }
    void onEnterTransitionDidFinish() override { Node::onEnterTransitionDidFinish(), calls.push_back("entered"); }
    void onExit() override { Node::onExit(), calls.push_back("exit"); }

    std::vector<std::string> calls;
};

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorWithoutAFrameBeingDrawn)
{
    Node* parent = show(Node::create(), {100, 200});
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({20, 10});
    node->setAnchorPoint(Anchor::kCenter);
    node->setRotation(90);

    // The point is 10 to the right of the anchor. A quarter turn clockwise puts it 10 below, the
    // parent's scale makes that 20, and 200 - 20 = 180.
    EXPECT_THAT(node->convertToWorldSpace({20, 5}), IsAt(100, 180));
    EXPECT_THAT(node->convertToNodeSpace({100, 180}), IsAt(20, 5));

    // A node that is scaled to nothing must not be hit by every touch.
    node->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 20, 10).contains(node->convertToNodeSpace({100, 200})));
}

TEST_F(NodeTest, ALayerStandsOnItsCornerAndScalesAboutItsMiddle)
{
    Layer* layer = show(Layer::create(), {10, 20});
    EXPECT_THAT(layer->convertToWorldSpace({0, 0}), IsAt(10, 20));
    layer->setScale(0.5f);
    // The middle stays put under scaling: 10 + 384 = 394 and 20 + 681.5 = 701.5.
    EXPECT_THAT(layer->convertToWorldSpace(kScreen.center()), IsAt(394, 701.5f));
}

TEST_F(NodeTest, OpacityFlowsOnlyThroughNodesThatCascade)
{
    Node* top = show(Node::create());
    Node* middle = Node::create();
    Node* leaf = Node::create();
    top->addChild(middle);
    middle->addChild(leaf);
    top->setCascadeOpacityEnabled(true);
    top->setOpacity(128);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    // The middle node shows 128 itself but does not cascade yet, so the leaf is untouched.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);

    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    middle->removeFromParent();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 255);
}

TEST_F(NodeTest, JoiningARunningSceneFinishesTheEntranceAndMovingKeepsTimers)
{
    // This reference keeps the node alive while it has no parent.
    const auto node = makeRef<Witness>();
    int ticks = 0;
    node->schedule("tick", [&](float) { ++ticks; });
    step();
    EXPECT_EQ(ticks, 0);

    show(node.get());
    // Adding a node that already has a parent moves it. It exits and enters again but keeps its
    // timer, whereas removeFromParent below drops it.
    show(Node::create())->addChild(node);
    step();
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(node->calls, ElementsAre("enter", "entered", "exit", "enter", "entered"));

    node->removeFromParent();
    show(node.get());
    step();
    EXPECT_EQ(ticks, 1);
}

TEST_F(NodeTest, PausingANodeRestsItsOwnActionsAndTimersButNotItsChildrens)
{
    Node* parent = show(Node::create());
    Node* child = Node::create();
    parent->addChild(child);
    std::map<Node*, int> ticks;
    for (Node* node : {parent, child}) {
        node->runAction(moveBy(1, {60, 0}));
        node->schedule("tick", [&ticks, node](float) { ++ticks[node]; });
    }
    step();
    parent->pause();
    step(0.5f);
    // 60 units a second is 1 a frame: the parent rests at 1 while the child goes on for 30 frames
    // to 31.
    EXPECT_FLOAT_EQ(parent->getPosition().x, 1);
    EXPECT_FLOAT_EQ(child->getPosition().x, 31);
    EXPECT_EQ(ticks[parent], 1);
    EXPECT_EQ(ticks[child], 31);

    parent->resume();
    step(0.5f);
    EXPECT_FLOAT_EQ(parent->getPosition().x, 31);
    EXPECT_EQ(ticks[parent], 31);
}

TEST_F(NodeTest, AnActionMayRemoveAndAddNodesWhoseTurnIsStillToCome)
{
    std::string trace;
    Node* first = show(Node::create());
    Node* doomed = show(Node::create());
    const WeakPtr<Node> watched = doomed;
    // Runs while the step still has other nodes to serve: it takes one away whose action and timer
    // are due and adds a new one. That 'f' precedes 'n' shows that runAction does not start the
    // new action on the spot.
    first->runAction(call([&] {
        doomed->removeFromParent();
        show(Node::create())->runAction(call([&] { trace += 'n'; }));
        trace += 'f';
    }));
    doomed->runAction(call([&] { trace += 'd'; }));
    doomed->schedule("tick", [&](float) { trace += 't'; });
    step();
    EXPECT_EQ(watched.get(), nullptr);
    step();
    EXPECT_EQ(trace, "fn");
}

} // namespace
} // namespace vellory
