/*
 * Builds small scenes of colour layers, gradients, clipping nodes and parallax layers, then checks
 * positions and reads back pixels. Nodes go into the running scene through show, which returns
 * them for further setup. Later siblings are drawn over earlier ones, and several checks lean on
 * that order.
 */
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerGradient.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using LayersTest = EngineTest;

TEST_F(LayersTest, ALayerCoversTheWindowAndScalesAboutItsCentre)
{
    show(LayerColor::create(Paint::kWhite));
    LayerColor* shade = show(LayerColor::create({0, 0, 100, 150}));
    // Alpha 150 leaves 255 * (1 - 150/255) = 105 of the white, and blue gains 100 * 150/255 = 59,
    // which makes 164.
    EXPECT_THAT(pixelAt(1, 1), IsColor({105, 105, 164, 255}));
    shade->setScale(0.5f);
    EXPECT_EQ(shade->getBoundingBox(), Rect(kScreen.center() / 2.0f, kScreen * 0.5f));
}

TEST_F(LayersTest, AGradientRunsAlongItsVector)
{
    show(LayerGradient::create(Paint::kRed, Paint::kBlue, {1, 0}), {0, 0})->setContentSize({200, 100});
    show(LayerGradient::create(Paint::kWhite, {255, 255, 255, 0}, {1, 1}), {0, 200})->setContentSize({200, 200});
    EXPECT_THAT(pixelAt(50, 10), IsColor({191, 0, 64, 255}));
    EXPECT_THAT(pixelAt(50, 90), IsColor({191, 0, 64, 255}));
    EXPECT_THAT(pixelAt(0, 200), IsColor(Paint::kWhite, 3));
    // Along {1, 1} the distances from the left and from the bottom add up: the pixel's middle is
    // at 20.5 + 179.5 = 200 of 400, so white is half faded over black.
    EXPECT_THAT(pixelAt(20, 379), IsColor({128, 128, 128, 255}));
}

TEST_F(LayersTest, AnInvertedStencilCutsAHoleOfItsShapeThatCanMove)
{
    writePicture("disc.png", 100, 100,
                 [](int x, int y) { return glm::length(Vec2(x - 50, y - 50)) < 45 ? Paint::kWhite : Paint::kClear; });
    Sprite* disc = Sprite::create("disc.png");
    disc->setPosition({200, 300});
    disc->scheduleOnce("move", 0.1f, [disc] { disc->setPositionX(500); });
    show(LayerColor::create(Paint::kGreen));
    ClippingNode* spotlight = show(ClippingNode::create(disc));
    spotlight->setInverted(true);
    spotlight->addChild(LayerColor::create(Paint::kRed));
    // A later sibling laid across the hole, to show that clipping ends with the spotlight.
    show(LayerColor::create(Paint::kBlue, {10, 1000}), {195, 0});

    EXPECT_EQ(pixelAt(245, 345), Paint::kGreen) << "without a threshold the whole rectangle counts";
    // (245, 345) is about 64 from the disc's centre, beyond its radius of 45, so its alpha is 0
    // and a threshold of 0 leaves it out of the stencil.
    spotlight->setAlphaThreshold(0);
    EXPECT_EQ(pixelAt(220, 300), Paint::kGreen);
    EXPECT_EQ(pixelAt(245, 345), Paint::kRed);
    EXPECT_EQ(pixelAt(200, 300), Paint::kBlue);

    step(0.2f);
    EXPECT_EQ(pixelAt(220, 300), Paint::kRed);
    EXPECT_EQ(pixelAt(500, 300), Paint::kGreen);
}

TEST_F(LayersTest, StencilsNestAndDoNotLeakIntoTheirSiblings)
{
    const auto clipTo = [](Size size) { return ClippingNode::create(LayerColor::create(Paint::kWhite, size)); };
    ClippingNode* inner = clipTo({50, 200});
    inner->addChild(LayerColor::create(Paint::kRed));
    show(clipTo({200, 50}))->addChild(inner);
    show(clipTo({20, 20}), {300, 0})->addChild(LayerColor::create(Paint::kGreen));
    // Shifted back by 300, the green would cover the window from x 0 if its stencil failed, so the
    // red and black checks test that too.
    scene().getChildren().back()->getChildren().back()->setPosition({-300, 0});

    EXPECT_EQ(pixelAt(25, 25), Paint::kRed);
    EXPECT_EQ(pixelAt(100, 25), Paint::kBlack);
    EXPECT_EQ(pixelAt(25, 100), Paint::kBlack);
    EXPECT_EQ(pixelAt(310, 10), Paint::kGreen);
}

TEST_F(LayersTest, ParallaxLayersFollowAtTheirOwnRateAndKeepTheirPlacesInACapture)
{
    Node* root = show(Node::create());
    ParallaxNode* parallax = ParallaxNode::create();
    root->addChild(parallax);
    Node* hills = Node::create();
    parallax->addLayer(hills, 0, {0.25f, 0}, {10, 20});
    parallax->setPosition({-400, 80});
    // -400 * 0.25 + 10 = -90, and 80 * 0 + 20 = 20.
    EXPECT_EQ(hills->convertToWorldSpace({}), Vec2(-90, 20));

    const Vec2 onScreen = hills->getPosition();
    root->setPosition({-64, -32});
    // Cancels the root's shift. Without it the hills would be put at x 358 in their parent instead
    // of 310.
    ParallaxNode::setVisitOffset({64, 32});
    director().draw();
    ParallaxNode::setVisitOffset({});
    EXPECT_EQ(hills->getPosition(), onScreen);
}

} // namespace
} // namespace vellory
