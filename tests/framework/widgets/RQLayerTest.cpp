/*
 * Checks by reading pixels how RQLayer clips, layers and tints what it holds, both on the screen
 * and in a capture. Clip areas are given in scene units, so some tests run on a window of half
 * size, where an area that was not converted to pixels would cover the wrong place. The last test
 * covers the box that a layer reports around its children.
 */
#include "framework/widgets/RQLayer.h"

#include "engine/scene/LayerColor.h"
#include "framework/utils/Screenshots.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

class FrameworkLayer : public WidgetTest {
protected:
    static RQLayer* addClipped(Node& parent, const Rect& area, Color4 color, bool inParentSpace = false)
    {
        RQLayer* layer = RQLayer::create();
        // The colour is given no size, so the clip area alone decides where it shows.
        layer->addChild(LayerColor::create(color));
        layer->setClipArea(area, inParentSpace);
        parent.addChild(layer);
        return layer;
    }
};

TEST_F(FrameworkLayer, NestedClipsDrawOnlyWhereTheyMeet)
{
    useScreen({384, 600});
    RQLayer* outer = addClipped(scene(), {100, 300, 200, 200}, Paint::kRed);
    addClipped(*outer, {200, 400, 200, 200}, Paint::kGreen);
    // This area does not touch the outer one, which ends at 300, so no blue may appear, not even
    // at (550, 350) inside it.
    addClipped(*outer, {500, 300, 100, 100}, Paint::kBlue);
    addSquare({100, 300}, outer);
    addSquare({600, 800});

    // The outer area covers 100 to 300 across and 300 to 500 up, and the green one shares only 200
    // to 300 by 400 to 500 with it. That puts 295 on green and 305 outside.
    EXPECT_THAT(pixelAt(180, 380), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(295, 495), IsColor(Paint::kGreen));
    EXPECT_THAT(pixelAt(305, 495), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(550, 350), IsColor(Paint::kBlack));
    // The square is centred on the clip's corner, so it shows at 105 but is cut off at 95.
    EXPECT_THAT(pixelAt(105, 305), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(95, 305), IsColor(Paint::kBlack));
    // A square drawn after the clipped layers shows in full, so the clip was lifted again.
    EXPECT_THAT(pixelAt(600, 800), IsColor(Paint::kWhite));
}

TEST_F(FrameworkLayer, AClipInTheParentsSpaceStaysWhileTheLayerMoves)
{
    // The red area stays at 100 to 200 while the layer moves by 50; the green one moves along to
    // 150 to 250. Hence 110 is red in one row and 240 green in the other.
    addClipped(scene(), {100, 100, 100, 100}, Paint::kRed, true)->setPositionX(50);
    addClipped(scene(), {100, 300, 100, 100}, Paint::kGreen, false)->setPositionX(50);
    EXPECT_THAT(pixelAt(110, 150), IsColor(Paint::kRed));
    EXPECT_THAT(pixelAt(240, 150), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(110, 350), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(240, 350), IsColor(Paint::kGreen));
}

TEST_F(FrameworkLayer, ACaptureIsClippedLikeTheScreen)
{
    useScreen({384, 600});
    Node* root = show(Node::create());
    addClipped(*root, {200, 300, 100, 200}, Paint::kRed);
    for (const bool frameSize : {false, true}) {
        // The capture starts at 100, so the clip from 200 to 300 appears at 100 to 200 in the
        // image, or at 50 to 100 when the image has the size of the half window.
        Screenshots::captureScreen(root, {100, 300, 400, 200}, frameSize);
        const Image& image = *Screenshots::getLastScreenShotImage();
        const auto alphaAt = [&](int x) { return image.getPixel(frameSize ? x / 2 : x, 10).a; };
        EXPECT_THAT((std::array{alphaAt(96), alphaAt(104), alphaAt(196), alphaAt(204)}),
                    testing::ElementsAre(0, 255, 255, 0));
    }
    Screenshots::releaseLastScreenShot();
}

TEST_F(FrameworkLayer, TheProtectedNodeLiesBetweenTheChildrenAndSharesTheTint)
{
    RQLayer* layer = show(RQLayer::create());
    layer->addChild(LayerColor::create(Paint::kBlue, {100, 100}), 0);
    layer->getProtectedNode()->addChild(LayerColor::create(Paint::kWhite, {200, 100}));
    layer->addChild(LayerColor::create(Paint::kBlue, {300, 100}), -1);
    // Blue has no red part and keeps its colour under this tint, so the change shows on the white
    // of the protected node.
    layer->setColor({0, 255, 255});
    EXPECT_THAT(pixelAt(50, 50), IsColor(Paint::kBlue));
    // The protected node covers the child of order -1, while at 50 the child of order 0 covers it.
    EXPECT_THAT(pixelAt(150, 50), IsColor({0, 255, 255, 255}));
}

TEST_F(FrameworkLayer, ItsContentIsTheBoxAroundItsFrameworkChildren)
{
    RQLayer* layer = show(RQLayer::create(), {10, 0});
    layer->addChild(Sprite::create(kSquare));
    // A plain sprite is not counted, so the layer falls back on its own size.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect({10, 0}, kScreen));

    addSquare({100, 100}, layer);
    addSquare({300, 200}, layer);
    // The squares reach from 50 to 150 and from 250 to 350 across, and from 50 to 250 up, which
    // makes 300 x 200; the layer's own offset of 10 shows in the world only.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(60, 50, 300, 200));
    EXPECT_EQ(layer->getContentRectInNode(), Rect(50, 50, 300, 200));
}

} // namespace
} // namespace vellory
