/*
 * Checks what a touch-aware node does besides taking touches: its pressed look, opacity, gray,
 * fades, moves, following and cloning. Each test changes a square or a layer, lets time pass with
 * step() where an action is running, and then reads properties or captured pixels. The steps are
 * longer than the actions they wait for, unless a test looks at a state on the way.
 */
#include "engine/scene/LayerGradient.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/widgets/RQLayer.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

constexpr Vec2 kSpot{300, 300};

class TouchBase : public WidgetTest {
protected:
    RQSprite* m_square = addSquare(kSpot);
};

TEST_F(TouchBase, ThePressedLookLastsWhileTheNodeIsTappedOrSelected)
{
    m_square->setClickAble(true);
    touchDown(kSpot);
    EXPECT_EQ(m_square->getColor(), kGray);
    EXPECT_EQ(m_square->getOpacity(), 200);
    // Thirty points is too far for a tap, so the look goes while the finger is still down.
    touchMove({330, 300});
    EXPECT_EQ(m_square->getColor(), kWhite);
    touchUp(kSpot);

    m_square->defaultClickMoveEffect();
    m_square->setOnSelected(note("selected"));
    m_square->setIsSelected(true);
    tap(kSpot);
    // Lifting the finger does not restore a selected node; the look stays until the selection is
    // taken away.
    EXPECT_EQ(m_square->getOpacity(), 180);
    m_square->setIsSelected(false);
    EXPECT_EQ(m_square->getOpacity(), kOpaque);
    EXPECT_EQ(heard().size(), 2u);
}

TEST_F(TouchBase, OpacityIsHandedDownOnlyWhereItDoesNotCascade)
{
    RQSprite* child = addSquare({}, m_square);
    Node* plain = Node::create();
    m_square->addChild(plain);
    RQSprite* belowPlain = addSquare({}, plain);

    m_square->setOpacityAndChildren(10);
    // While opacity cascades, the child keeps its own value, since writing 10 into it as well
    // would dim it twice.
    EXPECT_EQ(child->getOpacity(), kOpaque);

    m_square->setCascadeOpacityEnabled(false);
    m_square->setOpacityAndChildren(20);
    EXPECT_EQ(child->getOpacity(), 20);
    EXPECT_EQ(plain->getOpacity(), 20);
    // The value reaches the plain node but is not handed on from there to the sprite below it.
    EXPECT_EQ(belowPlain->getOpacity(), kOpaque);
}

TEST_F(TouchBase, GrayReachesPlainSpritesAmongTheChildren)
{
    m_square->addChild(Sprite::create(writePicture("red.png", 20, 20, Paint::kRed)));
    m_square->setGrayEnabled(true, true);
    // The small sprite sits at the square's origin, (250, 250) in the scene. Pure red turns into
    // its brightness, 0.299 * 255, or 76.
    EXPECT_THAT(pixelAt(250, 250), IsColor({76, 76, 76, 255}));
    m_square->setGrayEnabled(false, true);
    EXPECT_THAT(pixelAt(250, 250), IsColor(Paint::kRed));
}

TEST_F(TouchBase, FadesFindTheirTargetAndShowOnlyAsDeepAsAsked)
{
    m_square->setOpacity(128);
    // The opacity at the time of the call becomes the target, and the node drops to 0 at once. It
    // ends at 128, not at full.
    m_square->runActionFadeInCurrentOpacity(0.5f);
    EXPECT_EQ(m_square->getOpacity(), 0);
    step(0.6f);
    EXPECT_EQ(m_square->getOpacity(), 128);

    RQLayer* layer = show(RQLayer::create());
    layer->setCascadeOpacityEnabled(false);
    RQSprite* child = addSquare({}, layer);
    // The last argument is the depth: 1 takes in the children, 0 the layer alone. Cascading is
    // off, so the child has to be faded itself.
    layer->runActionFadeOut(0.2f, 0, true, 1);
    step(0.3f);
    EXPECT_FALSE(layer->isVisible() || child->isVisible());

    layer->runActionFadeIn(0.2f, 0, true, 0);
    step(0.3f);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(child->isVisible());
    // The child stays hidden but has its full opacity back, so making it visible later is enough
    // to show it.
    EXPECT_EQ(child->getOpacity(), kOpaque);
}

TEST_F(TouchBase, MovingOutAndInLeavesTheNodeAtHome)
{
    m_square->runActionMoveOut(0.2f, {100, 0});
    step(0.3f);
    EXPECT_FALSE(m_square->isVisible());

    m_square->runActionMoveIn(0.2f, {0, 100}, 0.1f);
    // The start position applies at once, although the move waits 0.1 s. It is counted from home
    // at (300, 300); counted from where the move out ended, x would be 400.
    EXPECT_THAT(m_square->getPosition(), IsAt(300, 400));
    step(0.4f);
    EXPECT_TRUE(m_square->isVisible());
    EXPECT_THAT(m_square->getPosition(), IsAt(300, 300));
}

TEST_F(TouchBase, AGuardedReturnHomeKeepsTheSubtreeDisabledOnTheWay)
{
    RQSprite* child = addSquare({}, m_square);
    m_square->saveCurrentProperties();
    m_square->setPosition({0, 0});
    m_square->restoreSavedPosition(0.2f, false, true, true, 0.1f, note("home"));
    // The way home takes 0.1 s of delay and 0.2 s of travel, so 0.2 s falls in the middle and 0.4
    // s after the end.
    step(0.2f);
    EXPECT_FALSE(child->isEnabled());
    step(0.2f);
    EXPECT_TRUE(child->isEnabled());
    EXPECT_THAT(m_square->getPosition(), IsAt(300, 300));
    EXPECT_EQ(heard(), Heard{"home"});
}

TEST_F(TouchBase, AFollowerTracksItsLeaderAcrossSpacesAndOutlivesIt)
{
    Node* stage = show(Node::create(), {100, 0});
    stage->setScale(2);
    RQSprite* follower = addSquare({}, stage);
    follower->followNode(m_square, {5, 0}, true, true);
    // A follower of the follower, so that a chain is updated as well.
    addSquare({})->followNode(follower);
    m_square->setRotation(30);
    step();
    // In the stage's space the leader is at ((300 - 100) / 2, 300 / 2) = (100, 150). The offset of
    // 5 is added in those units, and a scale of 0.5 cancels the stage's 2.
    EXPECT_THAT(follower->getPosition(), IsAt(105, 150));
    EXPECT_THAT(follower->getScaleXY(), IsAt(0.5f, 0.5f));
    EXPECT_EQ(follower->getRotation(), 30);

    m_square->removeFromParent();
    step(0.1f);
    // The follower must let go of a leader that has been destroyed rather than keep a dangling
    // pointer.
    EXPECT_EQ(follower->getFollowingNode(), nullptr);
}

TEST_F(TouchBase, ACloneInAnotherParentCoversTheOriginal)
{
    m_square->setScale(1.5f);
    m_square->setRotation(20);
    m_square->setLocalZOrder(7);
    m_square->setColor({255, 0, 0});
    m_square->setOnClick(note("click"));
    Node* stage = show(Node::create(), {100, 50});
    stage->setScale(2);
    stage->setRotation(45);

    RQBase* mute = m_square->cloneToNode(stage);
    const Node& copy = *mute->nodeInstance();
    // A corner away from the origin brings position, scale and rotation into one comparison,
    // across a parent that is itself moved, scaled and turned.
    const Vec2 corner = m_square->convertToWorldSpace({100, 0});
    EXPECT_THAT(copy.convertToWorldSpace({100, 0}), IsAt(corner.x, corner.y));
    EXPECT_EQ(copy.getLocalZOrder(), 7);
    EXPECT_EQ(copy.getColor(), m_square->getColor());

    m_square->setVisible(false);
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{});
    // With true the handlers are copied too. The original is hidden by now and so is its clone,
    // which has to be shown before it can be tapped.
    m_square->cloneToNode(stage, 0, true)->nodeInstance()->setVisible(true);
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{"click"});
}

TEST_F(TouchBase, ACloneOfAFamilyLooksTheSame)
{
    RQLayer* layer = show(RQLayer::create());
    const auto add = [&](Node* node, float x, Node* parent) {
        node->setContentSize({40, 40});
        node->setAnchorPoint({0, 0});
        // The x offset doubles as the tag, which is how the green layer is found again as 50.
        // Steps of 50 keep the 40-point children apart.
        node->setPosition({x, 0});
        parent->addChild(node, 1, static_cast<int>(x));
    };
    const std::string sheet =
        writePicture("sheet.png", 80, 40, [](int x, int) { return x < 40 ? Paint::kRed : Paint::kBlue; });
    // Takes the blue half of the sheet, so a clone that lost its texture rectangle would show red.
    add(Sprite::create(sheet, {40, 0, 40, 40}), 0, layer);
    add(LayerColor::create(Paint::kGreen), 50, layer);
    add(LayerGradient::create(Paint::kRed, Paint::kBlue), 100, layer);
    // Protected children are held apart from the ordinary ones, and a clone has to bring both.
    add(NineSliceSprite::create(writePicture("dot.png", 6, 6)), 150, layer->getProtectedNode());
    const RefPtr<Image> before = director().captureFrame();

    EXPECT_TRUE(layer->clone(false, false)->nodeInstance()->getChildren().empty());
    Node* copy = show(layer->clone(false, true)->nodeInstance());
    // With the original gone, the second picture can show nothing but the copy.
    layer->removeFromParent();
    EXPECT_TRUE(looksAlike(*director().captureFrame(), *before));
    EXPECT_NE(copy->getChildByTag(50), nullptr);
}

} // namespace
} // namespace vellory
