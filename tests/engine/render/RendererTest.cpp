/*
 * Checks the renderer through the pixels of finished frames, the number of draw calls, its
 * statistics and, in two tests, the commands recorded by a render pass. Many tests show a node
 * that runs a drawing function again in each frame. Such a function captures variables by
 * reference, so a test can change them and read another pixel to see a new frame with the new
 * values. The cases cover blending, batching, clipping, custom GL code and programs, and compare
 * the renderer's short cuts with plain drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/render/GL.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

/// A node that draws whatever the test says.
struct Canvas : Node {
    explicit Canvas(std::function<void(Renderer&)> drawing) : paint(std::move(drawing)) {}
    // The transform is ignored, so a drawing function works in scene coordinates wherever the node
    // is.
    void draw(Renderer& renderer, const Mat4&) override { paint(renderer); }

    std::function<void(Renderer&)> paint;
};

class RendererTest : public EngineTest {
protected:
    static void showCanvas(std::function<void(Renderer&)> drawing)
    {
        show(makeAutoreleased<Canvas>(std::move(drawing)));
    }
    static void fill(Renderer& renderer, const Rect& area, Color4 color, BlendFunc blend = kBlendPremultiplied)
    {
        // Without a texture the quad takes the bare colour, and Mat4(1) leaves the area where it
        // is.
        renderer.drawQuad({.blend = blend}, Quad::over(area, color), Mat4(1));
    }
};

TEST_F(RendererTest, BlendFunctionsAndEquationsMixWithTheBackdrop)
{
    struct Case {
        BlendFunc blend;
        BlendEquation equation;
        Color4 expected;
    };
    constexpr BlendFunc kSum{BlendFactor::One, BlendFactor::One};
    // The canvas is shown once and reads this in each frame; the loop below sets it before it
    // looks at a pixel.
    Case current;
    show(LayerColor::create({100, 100, 100, 255}));
    showCanvas([&](Renderer& renderer) {
        renderer.setBlendEquation(current.equation);
        fill(renderer, {0, 0, 50, 50}, {120, 60, 0, 128}, current.blend);
    });
    // For red, premultiplied blending gives 120 + 100 * 127 / 255 = 170, and straight blending
    // first weights the 120 by alpha: 60 + 50 = 110. The additive case gives 60 + 100. The codes
    // (774, 0) multiply the two colours, 120 * 100 / 255 = 47, and the pair (-5, 776) ends up like
    // premultiplied blending. Subtraction stops at zero: 60 - 100 gives 0, and the reverse gives
    // 40.
    for (const Case& each : {Case{kBlendPremultiplied, BlendEquation::Add, {170, 110, 50, 255}},
                             {kBlendStraight, BlendEquation::Add, {110, 80, 50, 255}},
                             {kBlendAdditive, BlendEquation::Add, {160, 130, 100, 255}},
                             {kBlendReplace, BlendEquation::Add, {120, 60, 0, 255}},
                             {BlendFunc::fromCodes(774, 0), BlendEquation::Add, {47, 24, 0, 255}},
                             {BlendFunc::fromCodes(-5, 776), BlendEquation::Add, {170, 110, 50, 255}},
                             {kSum, BlendEquation::Subtract, {20, 0, 0, 255}},
                             {kSum, BlendEquation::ReverseSubtract, {0, 40, 100, 255}}}) {
        current = each;
        EXPECT_THAT(pixelAt(25, 25), IsColor(each.expected));
    }
}

// Two pixels to a unit; of each translucent shape a square of 10 by 10 units is on screen.
TEST_F(RendererTest, AFrameCountsThePixelsThatItFillsOnScreen)
{
    useScreen({100, 100}, {50, 50});
    static constexpr Color4 kShade{0, 0, 0, 128};
    showCanvas([](Renderer& renderer) {
        // Half of this quad lies left of the screen, which leaves 10 by 10 units.
        fill(renderer, {-10, 0, 20, 10}, kShade);
        // The long side of this triangle runs through (50, 50), the corner of the screen, so the
        // square from 40 to 50 is filled completely and the rest is out of sight.
        const std::array corners{Vertex{{40, 40}, kShade}, Vertex{{60, 40}, kShade}, Vertex{{40, 60}, kShade}};
        renderer.drawTriangles({}, corners, std::array<std::uint16_t, 3>{0, 1, 2}, Mat4(1));
    });
    director().draw();
    const RenderStats& stats = director().getRenderer().getStats();
    // Two shapes of 10 by 10 units, each 20 by 20 pixels: 800 in all. Counting whole shapes would
    // give 1600.
    EXPECT_DOUBLE_EQ(stats.blendedPixels, 2 * 20 * 20);
    EXPECT_DOUBLE_EQ(stats.opaquePixels, 0);
}

TEST_F(RendererTest, AnUprightPictureIsRecordedOnlyWhereItIsInSight)
{
    writePicture("wide.png", 40, 10, Paint::kRed);
    const RefPtr<Texture> picture = TextureCache::getInstance().load("wide.png");
    const PixelRect screen{0, 0, 100, 100};
    RenderPass pass;
    pass.begin({.extent = screen, .clip = screen, .worldSize = {100, 100}, .viewport = screen}, withAlpha(kBlack));
    // The quad spans -20 to 20 across and 90 to 110 upwards on a world of 100 by 100. Its left
    // half and its upper half are cut away, and the texture coordinates have to be cut in the same
    // proportion or the picture would be squeezed.
    pass.addQuad({picture.get()}, Quad::over({-20, 90, 40, 20}, withAlpha(kWhite)), Mat4(1));

    ASSERT_EQ(pass.getCommands().size(), 1u);
    const Vertex* corners = pass.getVertices();
    EXPECT_EQ(corners[0].position, Vec2(0, 90));
    // Half of the width is gone, so u starts at 0.5. v is 1 at the bottom edge of the picture,
    // which is still in sight.
    EXPECT_EQ(corners[0].uv, Vec2(0.5f, 1));
    EXPECT_EQ(corners[3].position, Vec2(20, 100));
    EXPECT_EQ(corners[3].uv, Vec2(1, 0.5f));
}

TEST_F(RendererTest, LikeGeometryIsOneDrawCallAndUnseenGeometryNone)
{
    writePicture("a.png", 8, 8, Paint::kRed);
    writePicture("b.png", 8, 8, Paint::kBlue);
    for (int i = 0; i < 20; ++i) {
        // The opacity differs from sprite to sprite and the first is fully opaque, yet they have
        // to share one call.
        show(Sprite::create("a.png"), {10 * i + 10, 10})->setOpacity(255 - i);
        // This and the next three nodes leave nothing to see. They stand between the red sprites,
        // so recording the other picture even once would split the batch.
        show(Sprite::create("b.png"), {-50, 10});
        show(Sprite::create("b.png"), {50, 50})->setVisible(false);
        show(Sprite::create("b.png"), {50, 50})->setOpacity(0);
        show(LayerColor::create({255, 255, 255, 0}));
    }
    EXPECT_EQ(countDrawCalls(), 1);

    show(Sprite::create("b.png"), {50, 50});
    show(Sprite::create("b.png"), {50, 50})->setBlendFunc(kBlendAdditive);
    // One call for the red sprites, one for the other texture and one for the same texture with
    // another blend function.
    EXPECT_EQ(countDrawCalls(), 3);

    show(LayerColor::create(Paint::kGreen));
    EXPECT_EQ(countDrawCalls(), 1) << "what a solid backdrop covers is not drawn";
    EXPECT_EQ(pixelAt(50, 50), Paint::kGreen);
}

TEST_F(RendererTest, ABatchSplitsWhereItsIndicesRunOut)
{
    showCanvas([](Renderer& renderer) {
        // 16384 quads of four corners use 65536 vertices, exactly what a 16-bit index can reach.
        // The green quad would need index 65536, which wraps to 0, so without a new batch it would
        // be drawn at the red corners.
        for (int i = 0; i < 16384; ++i)
            fill(renderer, {0, 0, 2, 2}, Paint::kRed);
        fill(renderer, {100, 100, 10, 10}, Paint::kGreen);
    });
    EXPECT_EQ(pixelAt(1, 1), Paint::kRed);
    EXPECT_EQ(pixelAt(105, 105), Paint::kGreen);
}

TEST_F(RendererTest, TrianglesAreTransformedAndBadIndicesDrawNothing)
{
    const Vertex corners[] = {{{0, 0}, Paint::kRed}, {{100, 0}, Paint::kRed}, {{0, 100}, Paint::kRed}};
    std::vector<std::uint16_t> indices{0, 1, 2};
    Mat4 shift(1);
    // Matrix columns come first, so column 3 holds the translation.
    shift[3].x = 200;
    showCanvas([&](Renderer& renderer) {
        // With a quad in front, the indices 0 to 2 have to count from the triangle's own corners,
        // not from the first vertex of the frame.
        fill(renderer, {0, 0, 5, 5}, Paint::kBlue);
        renderer.drawTriangles({}, corners, indices, shift);
    });
    EXPECT_EQ(pixelAt(220, 20), Paint::kRed);
    // The moved triangle covers the points whose distances from (200, 0) add up to at most 100.
    // Here 80 + 80 is too much, while 20 + 20 above is inside.
    EXPECT_EQ(pixelAt(280, 80), Paint::kBlack);
    // Three corners allow indices 0 to 2. One bad index drops the whole call; it is not replaced
    // by another corner.
    indices[2] = 3;
    EXPECT_EQ(pixelAt(220, 20), Paint::kBlack);
}

TEST_F(RendererTest, NestedScissorsIntersectOnACroppedAndScaledScreen)
{
    useScreen({384, 512});
    // The outer scissor spans 100 to 300 by 300 to 500, so the two overlap in 200 to 300 by 400 to
    // 500. The points below lie 4 units inside and outside those edges.
    Rect inner(200, 400, 400, 400);
    showCanvas([&](Renderer& renderer) {
        renderer.pushScissor(renderer.toPixels({100, 300, 200, 200}));
        renderer.pushScissor(renderer.toPixels(inner));
        fill(renderer, {{}, kScreen}, Paint::kRed);
        renderer.popScissor();
        // After the pop the outer scissor alone applies again, so the green is seen from 100 to
        // 150 and not from 0.
        fill(renderer, {0, 0, 150, 2000}, Paint::kGreen);
        renderer.popScissor();
    });
    EXPECT_EQ(pixelAt(204, 404), Paint::kRed);
    EXPECT_EQ(pixelAt(296, 496), Paint::kRed);
    EXPECT_EQ(pixelAt(120, 350), Paint::kGreen);
    for (const Vec2& outside : {Vec2(196, 404), {204, 396}, {304, 450}, {250, 504}, {90, 350}})
        EXPECT_EQ(pixelAt(outside), Paint::kBlack);

    // This rectangle does not touch the outer one. An empty overlap has to hide everything, not
    // count as no scissor.
    inner = {500, 900, 10, 10};
    EXPECT_EQ(pixelAt(505, 905), Paint::kBlack);
}

TEST_F(RendererTest, ACustomCommandRunsInOrderAndCannotSpoilTheBatchesAfterIt)
{
    showCanvas([](Renderer& renderer) {
        fill(renderer, {0, 0, 100, 100}, Paint::kRed);
        // The clear shows the order: it has to wipe the red quad and come before the green one.
        // The other calls leave state behind that would hide the green quad, since GL_NEVER
        // rejects each fragment and the viewport is a single pixel.
        renderer.drawCustom([] {
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_NEVER);
            glViewport(0, 0, 1, 1);
        });
        fill(renderer, {0, 0, 50, 50}, Paint::kGreen);
    });
    EXPECT_EQ(pixelAt(75, 75), Paint::kBlue);
    EXPECT_EQ(pixelAt(25, 25), Paint::kGreen);
    // Puts back GL's initial depth function, so that a later depth test does not meet GL_NEVER.
    glDepthFunc(GL_LESS);
}

TEST_F(RendererTest, EachNodeDrawsWithItsOwnUniformsAndABrokenProgramIsLoggedOnce)
{
    const auto flat = makeRef<Program>("uniform vec4 color; void main() { gl_FragColor = color; }");
    const auto broken = makeRef<Program>("void main() { nonsense }");
    const auto showWith = [&](Program* program, float x, Vec4 color) {
        Node* node = show(LayerColor::create(Paint::kWhite, {10, 10}), {x, 0});
        // The program goes in first, because the uniform is set on the state that belongs to it.
        node->setProgram(program);
        node->getProgramState()->setUniform("color", color);
    };
    showWith(flat, 0, {1, 0, 0, 1});
    showWith(flat, 10, {0, 1, 0, 1});
    showWith(flat, 20, {0, 1, 0, 1});
    showWith(broken, 30, {1, 1, 1, 1});

    EXPECT_EQ(pixelAt(5, 5), Paint::kRed);
    EXPECT_EQ(pixelAt(25, 5), Paint::kGreen);
    EXPECT_EQ(pixelAt(35, 5), Paint::kBlack);
    // The two green nodes have equal uniforms and share a call, the red one needs its own, and the
    // broken program draws nothing.
    EXPECT_EQ(countDrawCalls(), 2);
    // Several frames have been drawn by now, so the failed compilation must not be reported again
    // in each of them.
    EXPECT_THAT(logLines(), testing::SizeIs(1));
}

TEST_F(RendererTest, OnlyWhatIsSolidThroughoutSkipsBlending)
{
    // The columns left of solidColumns are opaque and the rest clear: 8 gives a solid picture, 4
    // one that is half empty.
    const auto pictureOf = [](int solidColumns) {
        const auto image = makeRef<Image>(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image->setPixel(x, y, x < solidColumns ? Paint::kRed : Paint::kClear);
        return makeRef<Texture>(*image);
    };
    const RefPtr<Texture> solid = pictureOf(8), holed = pictureOf(4);
    struct Case {
        Texture* texture;
        BlendFunc blend;
        Color4 tint;
        bool opaque;
    };
    // Blending can be skipped only if texture and tint are both solid and the blend function then
    // ignores the backdrop. The additive row fails the last condition although its picture is
    // solid, and the rows with alpha 128 and 100 fail through their tint.
    const Case cases[] = {{nullptr, kBlendPremultiplied, Paint::kGreen, true},
                          {solid, kBlendPremultiplied, Paint::kWhite, true},
                          {solid, kBlendStraight, Paint::kWhite, true},
                          {solid, kBlendAdditive, Paint::kWhite, false},
                          {solid, kBlendPremultiplied, {128, 128, 128, 128}, false},
                          {holed, kBlendPremultiplied, Paint::kWhite, false},
                          {nullptr, kBlendPremultiplied, {0, 0, 100, 100}, false}};
    RenderPass pass;
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The pass is used again for each row; with old commands left in it, index 0 would still
        // be the first row's.
        pass.discardCommands();
        pass.begin(director().getView().getRenderTarget(), Paint::kBlack);
        pass.addQuad({each.texture, each.blend}, Quad::over({100, 100, 50, 50}, each.tint), Mat4(1));
        ASSERT_EQ(pass.getCommands().size(), 1u);
        EXPECT_EQ(pass.getCommands()[0].opaque, each.opaque);
    }
}

// A custom program switches every short cut off, so it shows what the whole quad would have drawn.
TEST_F(RendererTest, SkippingTheTransparentAndSolidPartsOfAPictureChangesNoPixel)
{
    writePicture("ring.png", 400, 360, [](int x, int y) {
        // The value is 60 in the middle of the ring, at radius 100, and falls to 0 at radii 40 and
        // 160. Times 40 and clamped, it gives full alpha from a depth of 6.4 on, so the ring has a
        // soft rim of a few pixels and a clear hole.
        const float depth = 60 - std::abs(glm::length(Vec2(x - 190, y - 170)) - 100);
        return Color4{std::uint8_t(x / 2), std::uint8_t(y / 2), 200,
                      std::uint8_t(std::clamp(depth * 40, 0.0f, 255.0f))};
    });
    const auto plain =
        makeRef<Program>("void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }");
    show(LayerColor::create({0, 90, 0, 255}));
    // The fractions put the edges of the picture between pixels, where a cut in the wrong place
    // would change the filtering.
    Sprite* ring = show(Sprite::create("ring.png"), {384.3f, 600.6f});

    // The poses add up: the flip stays on for the later ones, as do the scale and the opacity of
    // 130. Only the rotation is taken back, for the last pose, whose rectangle starts at column 40
    // and so cuts into the ring.
    const std::function<void()> poses[] = {[] {},
                                           [&] { ring->setScale(1.83f, 0.71f); },
                                           [&] { ring->setFlippedX(true); },
                                           [&] { ring->setScale(-2.7f); },
                                           [&] { ring->setOpacity(130); },
                                           [&] { ring->setRotation(33); },
                                           [&] {
                                               ring->setRotation(0);
                                               ring->setTextureRect({40, 30, 330, 300});
                                           }};
    for (const auto& pose : poses) {
        pose();
        // Null brings back the built-in drawing with its short cuts; the plain program then draws
        // the same pose without them.
        ring->setProgram(nullptr);
        const RefPtr<Image> trimmed = director().captureFrame();
        ring->setProgram(plain);
        const RefPtr<Image> whole = director().captureFrame();
        int worst = 0;
        // Compares the frames byte by byte. A difference of up to 4 levels is allowed for
        // rounding.
        for (std::size_t i = 0; i < whole->getBytes().size(); ++i)
            worst = std::max(worst, std::abs(whole->getBytes()[i] - trimmed->getBytes()[i]));
        EXPECT_LE(worst, 4) << "pose " << &pose - poses;
    }
    const Coverage& coverage = ring->getTexture()->getCoverage();
    // Alpha is above zero from column 31 to 349, as the radius of 160 around 190 itself gives 0.
    // One more pixel on each side makes 30 to 350, which is 321 wide; the rows work the same way
    // around 170.
    EXPECT_EQ(coverage.bounds, (PixelRect{30, 10, 321, 321}));
    EXPECT_TRUE(coverage.patches.at(0).solid);
}

} // namespace
} // namespace vellory
