/*
 * Draws nodes into an off-screen canvas and checks what it holds when read back, shown on screen
 * or saved to a file. Images count rows from the top while the scene counts y upwards, so a point
 * at the bottom of the canvas is looked up in a high row. The tests also cover scissors, stencils
 * and a canvas that is filled while the frame around it is still being drawn.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using RenderTextureTest = EngineTest;

/// Shows its children only in the square from (0, 0) to (10, 10).
struct Peephole : Node {
    void visit(Renderer& renderer, const Mat4& parent) override
    {
        // The square is given in scene units and ignores the node's own transform. The push needs
        // its pop below, or the scissor would also cut what is drawn after this node.
        renderer.pushScissor(renderer.toPixels({0, 0, 10, 10}));
        Node::visit(renderer, parent);
        renderer.popScissor();
    }
};

TEST_F(RenderTextureTest, HoldsANodeUprightWhenReadShownOrSaved)
{
    constexpr Color4 kGlass{200, 100, 50, 128};
    Sprite* flag =
        Sprite::create(writePicture("flag.png", 20, 40, [&](int, int y) { return y < 20 ? Paint::kRed : kGlass; }));
    flag->setPosition({10, 20});
    // The parent is far off screen, so the flag can only appear in the canvas if render() leaves
    // the parent's transform out.
    show(Node::create(), {-5000, 0})->addChild(flag);

    RenderTexture* canvas = show(RenderTexture::create(40, 40), {100, 100});
    canvas->render(*flag);

    const RefPtr<Image> image = canvas->readImage();
    EXPECT_EQ(image->getPixel(5, 5), Paint::kRed);
    // The canvas holds premultiplied colour: 200 * 128 / 255 is 100. Saving divides the alpha out
    // again, and 100 * 255 / 128 gives 199, so the saved picture is compared by IsColor too.
    EXPECT_THAT(image->getPixel(5, 35), IsColor({100, 50, 25, 128}));
    EXPECT_EQ(image->getPixel(35, 5), Paint::kClear);
    // The canvas is centred on (100, 100) and reaches from 80 to 120, so this point is 5 from its
    // left and 5 from its top edge, the same pixel as (5, 5) in the image.
    EXPECT_EQ(pixelAt(85, 115), Paint::kRed);

    ASSERT_TRUE(canvas->saveToFile(writablePath() + "photo.png"));
    EXPECT_THAT(Image::load(writablePath() + "photo.png", AlphaMode::Straight)->getPixel(5, 35), IsColor(kGlass));
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
}

TEST_F(RenderTextureTest, ScissorsAndStencilsWorkInsideIt)
{
    Node* root = Node::create();
    Node* peephole = makeAutoreleased<Peephole>();
    peephole->addChild(LayerColor::create(Paint::kRed));
    root->addChild(peephole);
    Node* window = LayerColor::create(Paint::kWhite, {10, 10});
    // The window fills 30 to 40 both ways, which is the top right corner of the canvas and so rows
    // 0 to 9 of the image. The peephole's square is at the bottom left, in rows 30 to 39.
    window->setPosition({30, 30});
    Node* clip = ClippingNode::create(window);
    clip->addChild(LayerColor::create(Paint::kGreen));
    root->addChild(clip);

    RenderTexture* canvas = RenderTexture::create(40, 40);
    canvas->render(*root);
    const RefPtr<Image> image = canvas->readImage();
    EXPECT_EQ(image->getPixel(5, 35), Paint::kRed);
    EXPECT_EQ(image->getPixel(35, 5), Paint::kGreen);
    EXPECT_EQ(image->getPixel(5, 5), Paint::kClear);
}

TEST_F(RenderTextureTest, CanBeFilledInTheMiddleOfAFrame)
{
    struct Mirror : Node {
        RefPtr<RenderTexture> canvas = RenderTexture::create(20, 20);

        void draw(Renderer& renderer, const Mat4& transform) override
        {
            // This switches to another target in the middle of the frame. The canvas is not a
            // child, so the next line has to visit it by hand.
            canvas->render(*LayerColor::create(Paint::kBlue));
            canvas->visit(renderer, transform);
        }
    };
    show(LayerColor::create(Paint::kRed, {200, 200}));
    show(makeAutoreleased<Mirror>(), {100, 100});
    EXPECT_EQ(pixelAt(100, 100), Paint::kBlue);
    // Outside the 20 by 20 canvas the red layer, drawn before the switch, has to be still there.
    EXPECT_EQ(pixelAt(150, 150), Paint::kRed);
}

} // namespace
} // namespace vellory
