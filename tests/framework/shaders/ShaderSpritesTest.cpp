/*
 * Draws shader sprites and compares the pixels with colours worked out by hand. A test writes
 * small pictures, shows sprites made from them and reads the screen with pixelAt(); combine() does
 * this for one picture and one mask. Screen rows count upwards and picture rows downwards, which
 * matters where a picture changes from row to row.
 */
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "framework/shaders/MaskShaders.h"
#include "framework/shaders/RQSpriteShaderBlur.h"
#include "framework/shaders/RQSpriteShaderBlurQuick.h"
#include "framework/shaders/RQSpriteShaderColorHSL.h"
#include "framework/shaders/RQSpriteShaderGray.h"
#include "framework/shaders/RQSpriteShaderMosaic.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

class ShaderSpritesTest : public EngineTest {
protected:
    // A 48 by 48 picture centred here has its column x at screen column x; an 8 by 8 one starts at
    // 20.
    static constexpr Vec2 kCenter{24, 24};
    /// Hue 0, saturation 0.5, lightness 0.4; and hue 210 degrees, saturation 1, lightness 0.7.
    static constexpr Color4 kBrick{153, 51, 51, 255};
    static constexpr Color4 kSky{102, 179, 255, 255};

    template <class Kind>
    Color4 combine(Color4 picture, Color4 mask)
    {
        Kind* sprite = show(Kind::create(writePicture("picture.png", 8, 8, picture)), kCenter);
        sprite->setMaskTexture(TextureCache::getInstance().load(writePicture("mask.png", 2, 2, mask)));
        const Color4 result = pixelAt(kCenter);
        // The sprite has to go, because the next call draws at the same spot.
        sprite->removeFromParent();
        return result;
    }

    /// Black on its left, white on its right.
    std::string writeEdge() const
    {
        return writePicture("edge.png", 48, 48, [](int x, int) { return x < 24 ? Paint::kBlack : Paint::kWhite; });
    }
};

TEST_F(ShaderSpritesTest, AProgramIsMadeOnceUnderItsName)
{
    EXPECT_EQ(RQSpriteShader::getShader("unheard of"), nullptr);
    Program* gray = RQSpriteShaderGray::getShader();
    EXPECT_EQ(RQSpriteShader::getShader("gray"), gray);
    EXPECT_EQ(RQSpriteShader::addShader("gray", "another source"), gray);
}

TEST_F(ShaderSpritesTest, GrayKeepsLuminanceAndAlpha)
{
    // Red weighs 0.299, and 0.299 * 255 = 76. At opacity 128 half of that, 38, lies over the
    // remaining 127 of the blue, which gives 165.
    show(LayerColor::create(Paint::kBlue));
    Node* sprite = show(RQSpriteShaderGray::create(writePicture("red.png", 8, 8, Paint::kRed)), kCenter);
    EXPECT_THAT(pixelAt(kCenter), IsColor({76, 76, 76, 255}));
    sprite->setOpacity(128);
    EXPECT_THAT(pixelAt(kCenter), IsColor({38, 38, 165, 255}));
}

TEST_F(ShaderSpritesTest, EachMaskKindFollowsItsFormula)
{
    // The first three take one part of the colour from the mask, and RQSpriteShaderColor takes hue
    // and saturation. RQSpriteShaderScreen gives the product, 153 * 102 / 255 = 61, and
    // RQSpriteShaderMultiply the inverted product of the inverses, 255 - 102 * 153 / 255 = 194.
    // Overlay chooses by the picture's channel: 0.6 is over half, so 1 - 2 * 0.4 * 0.6 = 0.52, or
    // 133.
    EXPECT_THAT(combine<RQSpriteShaderHue>(kBrick, kSky), IsColor({51, 102, 153, 255}));
    EXPECT_THAT(combine<RQSpriteShaderSaturation>(kBrick, kSky), IsColor({204, 0, 0, 255}));
    EXPECT_THAT(combine<RQSpriteShaderLuminosity>(kBrick, kSky), IsColor({217, 140, 140, 255}));
    EXPECT_THAT(combine<RQSpriteShaderColor>(kBrick, kSky), IsColor({0, 102, 204, 255}));
    EXPECT_THAT(combine<RQSpriteShaderScreen>(kBrick, kSky), IsColor({61, 36, 51, 255}));
    EXPECT_THAT(combine<RQSpriteShaderMultiply>(kBrick, kSky), IsColor({194, 194, 255, 255}));
    EXPECT_THAT(combine<RQSpriteShaderOverlay>(kBrick, kSky), IsColor({133, 72, 102, 255}));
    EXPECT_THAT(combine<RQSpriteShaderColor>(kBrick, Paint::kClear), IsColor(kBrick));
    EXPECT_THAT(combine<RQSpriteShaderHue>({90, 90, 90, 255}, kSky), IsColor({90, 90, 90, 255}));
}

TEST_F(ShaderSpritesTest, ColorHslDyesAndScales)
{
    auto* sprite = show(RQSpriteShaderColorHSL::create(writePicture("brick.png", 8, 8, kBrick)), kCenter);
    // The hue is that of the green, while saturation and lightness are multiplied: 0.5 * 1 and 0.4
    // * 0.5 = 0.2. Doubling both gives 1 and 0.4, hence a green of 204.
    sprite->setMaskColor({0, 255, 0});
    EXPECT_THAT(pixelAt(kCenter), IsColor({26, 77, 26, 255}));
    sprite->setSaturationScale(2);
    sprite->setLuminosityScale(2);
    EXPECT_THAT(pixelAt(kCenter), IsColor({0, 204, 0, 255}));
}

TEST_F(ShaderSpritesTest, BothBlursSoftenAnEdgeAlikeAndKeepFlatColour)
{
    auto* blur = show(RQSpriteShaderBlur::create(writeEdge()), kCenter);
    show(RQSpriteShaderBlurQuick::create("edge.png"), {24, 100});
    // Radius 0 with one sample still softens the edge, as much as the quick blur does without
    // settings.
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    // Of the weights 1, 2, 3, 2, 1, the last two fall on white at x = 23, and the last three at x = 24.
    for (const auto& [x, level] : {std::pair{18, 0}, {23, 85}, {24, 170}, {29, 255}}) {
        EXPECT_NEAR(pixelAt(x, 24).r, level, 2) << x;
        EXPECT_NEAR(pixelAt(x, 100).r, level, 2) << x;
    }
    // The wider radius lets the outermost weight reach white from x = 18, and 255 / 9 = 28.
    blur->setBlurRadius(15);
    EXPECT_NEAR(pixelAt(18, 24).r, 28, 2);
}

TEST_F(ShaderSpritesTest, AMosaicIsSquaresOfOneColourOnScreenAndInACapture)
{
    writePicture("ramp.png", 48, 48, [](int x, int y) {
        return Color4{std::uint8_t(x * 5), std::uint8_t(y * 5), 0, 255};
    });
    auto* sprite = show(RQSpriteShaderMosaic::create("ramp.png"), kCenter);
    // The size -1 gives squares of 12 pixels: 24 to 35 share a colour, and the next square differs
    // by 12 * 5 = 60.
    sprite->setMosaic(-1);
    EXPECT_THAT(pixelAt(35, 35), IsColor(pixelAt(24, 24), 1));
    EXPECT_NEAR(pixelAt(36, 24).r - pixelAt(35, 24).r, 60, 2);
    EXPECT_NEAR(pixelAt(24, 35).g - pixelAt(24, 36).g, 60, 2);

    sprite->setMosaic(4);
    RenderTexture* canvas = RenderTexture::create(48, 48);
    canvas->render(*sprite);
    const RefPtr<Image> image = canvas->readImage();
    EXPECT_THAT(image->getPixel(27, 27), IsColor(image->getPixel(24, 24), 1));
    EXPECT_NEAR(image->getPixel(24, 28).g - image->getPixel(24, 27).g, 20, 2);
}

TEST_F(ShaderSpritesTest, ABlendEquationHoldsForTheSpriteAndItsChildrenOnly)
{
    show(LayerColor::create({100, 100, 100, 255}));
    auto* sprite = show(RQSpriteBlendEquation::create(writePicture("brick.png", 8, 8, kBrick)), kCenter);
    Sprite* child = Sprite::create("brick.png");
    // The parent's lower left corner is at (20, 20), so the child's centre is at (44, 24) on
    // screen.
    child->setPosition({24, 4});
    sprite->addChild(child);
    Sprite* sibling = show(Sprite::create("brick.png"), {100, 24});
    for (Sprite* each : {static_cast<Sprite*>(sprite), child, sibling})
        each->setBlendFunc(kBlendAdditive);

    // Subtract takes the background from the sprite, 153 - 100 = 53; the reverse takes the sprite
    // from the background, 100 - 51 = 49. Both stop at 0.
    sprite->setBlendGlFuncSubtract();
    EXPECT_THAT(pixelAt(kCenter), IsColor({53, 0, 0, 255}));
    sprite->setBlendGlFuncReverseSutract();
    EXPECT_THAT(pixelAt(44, 24), IsColor({0, 49, 49, 255}));
    EXPECT_THAT(pixelAt(100, 24), IsColor({253, 151, 151, 255}));
}

// Inside another such sprite, what its parent draws after it is added again.
TEST_F(ShaderSpritesTest, ABlendEquationSpriteEndsWithTheEquationBackAtAdd)
{
    show(LayerColor::create({100, 100, 100, 255}));
    auto* outer = show(RQSpriteBlendEquation::create(writePicture("brick.png", 8, 8, kBrick)), kCenter);
    RQSpriteBlendEquation* inner = RQSpriteBlendEquation::create("brick.png");
    inner->setPosition({24, 4});
    outer->addChild(inner);
    Sprite* after = Sprite::create("brick.png");
    after->setPosition({44, 4});
    // The order of 1 puts this one after inner, so it shows the equation that inner leaves behind:
    // 100 + 153 = 253, although outer subtracts.
    outer->addChild(after, 1);
    for (Sprite* each : {static_cast<Sprite*>(outer), static_cast<Sprite*>(inner), after})
        each->setBlendFunc(kBlendAdditive);

    outer->setBlendGlFuncSubtract();
    inner->setBlendGlFuncReverseSutract();
    EXPECT_THAT(pixelAt(kCenter), IsColor({53, 0, 0, 255}));
    EXPECT_THAT(pixelAt(44, 24), IsColor({0, 49, 49, 255}));
    EXPECT_THAT(pixelAt(64, 24), IsColor({253, 151, 151, 255}));
}

} // namespace
} // namespace vellory
