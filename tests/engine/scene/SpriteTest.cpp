/*
 * Draws sprites, sheet frames, nine-slice panels and progress bars from pictures written by the
 * tests, and compares single pixels with the expected colours. Most of the pictures have a
 * different colour in each quarter, so a flip, turn or cut shows in which colour lands where. The
 * helper around reads four points about a centre for that purpose. The sheet test also follows how
 * long cached frames and textures live.
 */
#include "engine/scene/Sprite.h"

#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/EngineTest.h"

#include <array>

namespace vellory {
namespace {

using Paint::kBlue, Paint::kGreen, Paint::kRed;
using Corners = std::array<Color4, 4>;

class SpriteTest : public EngineTest {
protected:
    /// Red and green above, blue and white below.
    std::string writeQuarters(int width = 40, int height = 40) const
    {
        // Rows of a written picture count from the top, while heights on the screen count from the
        // bottom.
        return writePicture("quarters.png", width, height, [=](int x, int y) {
            return y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : Paint::kWhite);
        });
    }

    /// Top left, top right, bottom left, bottom right.
    static Corners around(Vec2 center, Vec2 reach = {10, 10})
    {
        // One capture serves the four points, so they come from the same frame.
        const RefPtr<Image> frame = director().captureFrame();
        const auto at = [&](float x, float y) { return pixelAt(*frame, center + reach * Vec2(x, y)); };
        return {at(-1, 1), at(1, 1), at(-1, -1), at(1, -1)};
    }
};

TEST_F(SpriteTest, ShowsItsPictureUprightFlippedTurnedAndCut)
{
    const Vec2 center(100, 100);
    Sprite* sprite = show(Sprite::create(writeQuarters()), center);
    EXPECT_EQ(around(center), (Corners{kRed, kGreen, kBlue, Paint::kWhite}));
    sprite->setFlippedX(true);
    EXPECT_EQ(around(center), (Corners{kGreen, kRed, Paint::kWhite, kBlue}));
    sprite->setFlippedY(true);
    EXPECT_EQ(around(center), (Corners{Paint::kWhite, kBlue, kGreen, kRed}));

    sprite->setAnchorPoint(Anchor::kTop);
    EXPECT_FALSE(sprite->initWithFile("absent.png"));
    // A successful load puts the anchor and both flips back to their defaults. The corners below
    // depend on it: a top anchor would hang the picture beneath the centre, and kept flips would
    // turn it by a further half turn.
    ASSERT_TRUE(sprite->initWithFile("quarters.png"));
    sprite->setRotation(90);
    EXPECT_EQ(around(center), (Corners{kBlue, kRed, Paint::kWhite, kGreen}));

    sprite->setTextureRect({20, 0, 20, 20});
    EXPECT_EQ(pixelAt(center), kGreen);
    // The cut also sets the size: 20 wide about x 100 ends at 110, so 115 is outside.
    EXPECT_EQ(pixelAt(115, 100), Paint::kBlack);
}

TEST_F(SpriteTest, TintAndOpacityLookTheSameWithPremultipliedAndStraightAlpha)
{
    show(LayerColor::create(kBlue));
    for (const bool straight : {false, true}) {
        const StraightAlphaScope scope(straight);
        const Vec2 place(straight ? 20 : 60, 20);
        Sprite* sprite = show(Sprite::create(writePicture("glass.png", 20, 20, {255, 200, 0, 128})), place);
        EXPECT_EQ(sprite->getBlendFunc(), straight ? kBlendStraight : kBlendPremultiplied);
        sprite->setColor({255, 128, 255});
        sprite->setOpacity(128);
        // Alpha is 128/255 * 128/255, about 0.25. Red gives 255 * 0.25 = 64, green 200 * 128/255 *
        // 0.25 = 25, and 191 of the blue behind remains.
        EXPECT_THAT(pixelAt(place), IsColor({64, 25, 191, 255}));
    }
}

TEST_F(SpriteTest, WithoutAPictureItFillsItsRectangle)
{
    Sprite* tile = show(Sprite::create(), {50, 50});
    // With neither a picture nor a rectangle there is nothing to draw, not even an empty call.
    EXPECT_EQ(countDrawCalls(), 0);
    tile->setTextureRect({0, 0, 30, 20});
    tile->setColor({255, 255, 0});
    EXPECT_EQ(pixelAt(60, 55), (Color4{255, 255, 0, 255}));
}

TEST_F(SpriteTest, SheetFramesAreTurnedBackAndKeepTheirMargins)
{
    // The 40 by 20 picture lies turned clockwise in the sheet and takes up 20 by 40 there. The
    // offset runs from the middle of the 100 by 100 source, so at (100, 100) the picture is
    // centred on (130, 60).
    const ValueMap turned{
        {"frame", "{{0,0},{40,20}}"}, {"rotated", true}, {"sourceSize", "{100,100}"}, {"offset", "{30,-40}"}};
    writeText("sheet.plist", Plist::print({{"frames", ValueMap{{"turned", turned}, {"spare", turned}}}}));
    SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames.addSheet("sheet.plist", writeQuarters(20, 40)));
    EXPECT_FALSE(frames.addSheet(writeText("empty.plist", Plist::print({})), "quarters.png"));

    Sprite* sprite = show(Sprite::createWithSpriteFrame(frames.find("turned")), {100, 100});
    EXPECT_EQ(sprite->getContentSize(), (Size{100, 100}));
    EXPECT_EQ(around({130, 60}, {10, 5}), (Corners{kGreen, Paint::kWhite, kRed, kBlue}));

    director().purgeCachedData();
    // The frame in use keeps its whole sheet in the cache, including the frame that nothing shows.
    EXPECT_NE(frames.find("spare"), nullptr);
    sprite->removeFromParent();
    step();
    director().purgeCachedData();
    EXPECT_EQ(frames.find("spare"), nullptr);
    EXPECT_EQ(TextureCache::getInstance().find("quarters.png"), nullptr);
}

TEST_F(SpriteTest, ANineSliceKeepsItsCapsWhileTheMiddleStretches)
{
    writePicture("frame.png", 30, 30, [](int x, int y) { return y < 6 ? kRed : x < 10 ? kBlue : kGreen; });
    NineSliceSprite* panel = show(NineSliceSprite::create("frame.png"), {150, 150});
    panel->setCapInsets({10, 6, 10, 20});
    panel->setContentSize({300, 300});
    // The top cap stays 6 high, from 294 to 300, and the left cap stays 10 wide.
    EXPECT_EQ(pixelAt(150, 296), kRed);
    EXPECT_EQ(pixelAt(150, 280), kGreen);
    EXPECT_EQ(pixelAt(8, 150), kBlue);
    EXPECT_EQ(pixelAt(30, 150), kGreen);

    panel->setScale9Enabled(false);
    // Without slicing the whole picture grows tenfold: the red band is 60 high and the blue one
    // 100 wide.
    EXPECT_EQ(pixelAt(150, 280), kRed);
    EXPECT_EQ(pixelAt(30, 150), kBlue);
}

TEST_F(SpriteTest, ABarShowsItsShareOfThePictureUnsqueezed)
{
    const Sprite* source = Sprite::create(writeQuarters());
    ProgressTimer* across = show(ProgressTimer::create(source, ProgressTimer::Direction::LeftToRight), {50, 50});
    ProgressTimer* up = show(ProgressTimer::create(source, ProgressTimer::Direction::BottomToTop), {150, 50});
    EXPECT_EQ(countDrawCalls(), 0);
    across->setPercentage(50);
    up->setPercentage(50);
    // Half of the bar is cut off, not shrunk: the left half keeps red above blue, and the right
    // half is empty.
    EXPECT_EQ(around({50, 50}, {5, 5}), (Corners{kRed, Paint::kBlack, kBlue, Paint::kBlack}));
    EXPECT_EQ(around({150, 50}, {5, 5}), (Corners{Paint::kBlack, Paint::kBlack, kBlue, Paint::kWhite}));
    up->setPercentage(250);
    EXPECT_EQ(up->getPercentage(), 100);
}

} // namespace
} // namespace vellory
