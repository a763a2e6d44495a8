/*
 * Checks how sprites, image views and the layer that holds them load, swap and unload pictures,
 * both at once and in the background. The fixture's pictures differ in size and colour, so a width
 * of 2 means the placeholder and a colour tells which file is on screen. Background loads are
 * asked for first and take effect in a later step, and several tests act in the gap between the
 * two.
 */
#include "framework/widgets/RQLayer.h"
#include "framework/widgets/RQSpriteImageView.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

constexpr Vec2 kSpot{300, 300};

class FrameworkSprite : public WidgetTest {
protected:
    FrameworkSprite()
    {
        writePicture(RQSprite::kPlaceholderFile, 2, 2, Paint::kClear);
        writePicture("a.png", 40, 40, Paint::kRed);
        writePicture("a_down.png", 60, 60, Paint::kGreen);
        writePicture("b.png", 40, 40, Paint::kBlue);
    }
};

TEST_F(FrameworkSprite, ALatePictureKeepsThePoseAndCanBeUnloadedAgain)
{
    RQLayer* layer = show(RQLayer::create());
    RQSprite* sprite = RQSprite::spriteWithoutLoad("a.png");
    layer->addChild(sprite);
    sprite->setAnchorPoint(Anchor::kTopRight);
    sprite->setFlippedX(true);

    // The layer passes the request on to its sprite. The sprite counts as loaded from the moment
    // of asking, while its size stays that of the placeholder until the step.
    layer->loadSpriteTexture(true);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize().width, 2);
    step();
    EXPECT_EQ(sprite->getContentSize().width, 40);
    EXPECT_TRUE(sprite->isFlippedX());

    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(sprite->getContentSize().width, 2);
    // Without the background flag the picture is there on return, so no step is needed.
    layer->loadSpriteTexture(false);
    EXPECT_EQ(sprite->getContentSize().width, 40);
    EXPECT_EQ(sprite->getAnchorPoint(), Anchor::kTopRight);
}

TEST_F(FrameworkSprite, APictureThatArrivesLateDoesNotReplaceANewerOne)
{
    RQSprite* sprite = show(RQSprite::create(), kSpot);
    sprite->loadSpriteTexture("a.png", true);
    // This one loads at once, while "a.png" is still on its way. The step then delivers the older
    // picture, which must be dropped.
    sprite->loadSpriteTexture("b.png");
    step();
    EXPECT_THAT(pixelAt(kSpot), IsColor(Paint::kBlue));
}

TEST_F(FrameworkSprite, ABackgroundLoadLetsGoOfTheSpriteHoweverItEnds)
{
    for (const char* file : {"a.png", "missing.png"}) {
        const WeakPtr<RQSprite> sprite = RQSprite::spriteWithoutLoad(file);
        sprite->loadSpriteTexture(true);
        // The weak pointer does not hold the sprite and the pool has now let go, so the pending
        // load alone keeps it alive. Success and failure must both end that hold.
        AutoreleasePool::drain();
        EXPECT_NE(sprite.get(), nullptr);
        step(0.1f);
        EXPECT_EQ(sprite.get(), nullptr);
    }
    EXPECT_EQ(RQSprite::create("missing.png"), nullptr);
    EXPECT_EQ(RQSpriteImageView::create("missing.png"), nullptr);
    EXPECT_EQ(RQSprite::createWithSpriteFrameName("missing"), nullptr);
}

TEST_F(FrameworkSprite, APictureThatFailedToLoadInTheBackgroundIsAskedForAgain)
{
    RQSprite* sprite = show(RQSprite::spriteWithoutLoad("late.png"), kSpot);
    sprite->loadSpriteTexture(true);
    step(0.1f);
    // A failed load takes back the loaded state. Otherwise the second request for the same name
    // could pass for already done.
    EXPECT_FALSE(sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize().width, 2);

    writePicture("late.png", 40, 40, Paint::kRed);
    sprite->loadSpriteTexture(true);
    step(0.1f);
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_THAT(pixelAt(kSpot), IsColor(Paint::kRed));
}

TEST_F(FrameworkSprite, PressingAndDisablingSwapThePictureAndBack)
{
    for (const RefPtr<RQSprite>& sprite :
         {RefPtr(RQSprite::create("a.png")), RefPtr<RQSprite>(RQSpriteImageView::create("a.png"))}) {
        show(sprite.get(), kSpot)->setClickAble(true);
        sprite->noClickMoveEffect();
        // The suffix goes before the extension, so pressing "a.png" shows "a_down.png".
        sprite->setSelectedSpriteSuffix(std::string("_"), "down");
        touchDown(kSpot);
        EXPECT_THAT(pixelAt(kSpot), IsColor(Paint::kGreen));
        touchUp(kSpot);
        EXPECT_EQ(sprite->getSpriteFileName(), "a.png");

        sprite->setNormalFileName("a.png");
        // The disabled picture is given by its full name, and the normal name says what to return
        // to when the sprite is enabled again.
        sprite->setDisabledFileName("b.png");
        sprite->setEnabled(false);
        EXPECT_THAT(pixelAt(kSpot), IsColor(Paint::kBlue));
        sprite->setEnabled(true);
        // A sprite keeps its picture when the next cannot be read; an image view is left with the empty image.
        sprite->loadSpriteTextureAddSuffix("_", "missing");
        const bool isView = dynamic_cast<RQSpriteImageView*>(sprite.get()) != nullptr;
        EXPECT_THAT(pixelAt(kSpot), IsColor(isView ? Paint::kBlack : Paint::kRed));
        sprite->removeFromParent();
    }
}

TEST_F(FrameworkSprite, AnImageViewStretchesAsAWholeOrKeepsItsBorder)
{
    const auto leftBorder = [](int x, int) { return x < 10 ? Paint::kRed : Paint::kBlue; };
    RQSpriteImageView* view = show(RQSpriteImageView::create(writePicture("frame.png", 30, 30, leftBorder)));
    view->setAnchorPoint({0, 0});
    view->setContentSize({300, 60});
    // Stretched as a whole from 30 to 300, the red border grows from 10 to 100 wide and so covers
    // 80.
    EXPECT_THAT(pixelAt(80, 55), IsColor(Paint::kRed));

    view->setScale9Enabled(true);
    // The clone stands 100 higher, so y of 55 and 155 test the same place in both. At x of 305
    // both must have ended, since the clone takes over the width of 300 as well.
    show(view->clone()->nodeInstance(), {0, 100});
    for (const float y : {55.0f, 155.0f}) {
        EXPECT_THAT(pixelAt(5, y), IsColor(Paint::kRed));
        EXPECT_THAT(pixelAt(295, y), IsColor(Paint::kBlue));
        EXPECT_THAT(pixelAt(305, y), IsColor(Paint::kBlack));
    }
}

TEST_F(FrameworkSprite, AnImageViewKeepsItsFirstSizeAndItsGrayThroughAChangeOfPicture)
{
    RQSpriteImageView* view = show(RQSpriteImageView::create("b.png"), kSpot);
    EXPECT_EQ(view->clone()->getContentScaleSize(), (Size{40, 40}));

    view->keepContentSize(true);
    view->setGrayEnabled(true);
    view->setContentSize({200, 100});
    // The first size set after keepContentSize stays, so this call changes nothing, and neither do
    // the 40 by 40 picture and the missing one below.
    view->setContentSize({10, 10});
    view->loadSpriteTexture("a.png");
    EXPECT_EQ(view->getContentSize(), (Size{200, 100}));
    // The view covers 200 to 400 by 250 to 350, so this point is near its corner, where an
    // unstretched picture would not reach. Pure red turns into a gray of 0.299 * 255, about 76.
    EXPECT_THAT(pixelAt(390, 340), IsColor({76, 76, 76, 255}));

    view->loadSpriteTexture("missing.png");
    EXPECT_EQ(view->getContentSize(), (Size{200, 100}));
    EXPECT_THAT(pixelAt(390, 340), IsColor(Paint::kBlack));
}

} // namespace
} // namespace vellory
