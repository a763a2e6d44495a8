/*
 * Builds a QVSnapshotLayer from pictures of known size, shows photos of different shapes in it and
 * checks the resulting layout against numbers worked out by hand. The callback collects the tags
 * of pressed buttons, which also shows whether touches and the back key reach the layer or the
 * scene beneath it. The layer can be filled with buttons before it joins the scene, and it is laid
 * out anew for each photo.
 */
#include "framework/widgets/QVSnapshotLayer.h"

#include "engine/render/TextureCache.h"
#include "framework/utils/Screenshots.h"
#include "framework/widgets/QVToolbar.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;

constexpr int kClose = QVToolbar::kCloseButtonTag;

class QVSnapshotLayerTest : public EngineTest {
protected:
    ~QVSnapshotLayerTest() override { Screenshots::releaseLastScreenShot(); }

    /// With a close button of 60 x 60, and buttons tagged from 1 that are 100 wide. It is not in the scene yet.
    void build(int buttons)
    {
        // The two snapshot pictures are not handed to the layer, so it has to find them under
        // these names.
        writePicture("snapshotBg.png", 384, 600, Paint::kBlue);
        writePicture("snapshotEffect.png", 2, 2);
        layer = QVSnapshotLayer::create([this](Node* button, RQTouchEvent*) { pressed.push_back(button->getTag()); });
        layer->addButton(writePicture("close.png", 60, 60), kClose);
        for (int tag = 1; tag <= buttons; ++tag)
            layer->addButton(writePicture("button.png", 50, 20), tag, 2);
    }

    void showPhoto(int width, int height, bool flash = false)
    {
        layer->snapShow(writePicture("photo.png", width, height, Paint::kRed), flash);
    }

    // Boxes are in the layer's own space, so the expected numbers hold before the layer's scale is
    // applied.
    Rect box(int tag) const { return layer->getChildByTag(tag)->getBoundingBox(); }
    Rect picture() const { return layer->getSnapshotSprite()->getBoundingBox(); }

    QVSnapshotLayer* layer = nullptr;
    std::vector<int> pressed;
};

TEST_F(QVSnapshotLayerTest, PortraitSpreadsItsButtonsUnderThePicture)
{
    build(3);
    show(layer);
    showPhoto(300, 400);

    // The frame is 768 x 1009 about the middle of the window: from 177 up to 1186.
    EXPECT_NEAR(picture().size.width, 614.4f, 0.01f);
    EXPECT_NEAR(picture().maxY(), 1186 - 60.8f, 0.01f);
    EXPECT_LT(glm::distance(box(kClose).at(Anchor::kTopRight), Vec2(763, 1186)), 0.01f);
    for (int tag = 1; tag <= 3; ++tag) {
        // The picture is 614.4 wide and starts at (768 - 614.4) / 2 = 76.8. Three buttons of 100
        // leave 314.4, split into four gaps of 78.6, so the second button starts at 76.8 + 2 *
        // 78.6 + 100 = 334.
        EXPECT_NEAR(box(tag).minX(), 76.8f + tag * 78.6f + (tag - 1) * 100, 0.01f);
        EXPECT_NEAR(box(tag).midY(), 270.09f, 0.01f);
    }
    EXPECT_EQ(layer->getScale(), 1);

    showPhoto(100, 200);
    // The taller photo needs a frame 1521 high in a window of 1363, so the whole layer shrinks to
    // about 0.896.
    EXPECT_NEAR(layer->getScale(), 1363.0f / 1521, 0.001f);
}

TEST_F(QVSnapshotLayerTest, LandscapeWithALoneButtonShrinksToTheScreensWidth)
{
    useScreen({800, 600}, {800, 600});
    build(1);
    show(layer);
    showPhoto(200, 100);

    // The frame is 1180 x 600.
    EXPECT_NEAR(picture().maxY(), 546, 0.01f);
    // A lone button is not centred but keeps 20 from the picture's right edge.
    EXPECT_NEAR(box(1).maxX(), picture().maxX() - 20, 0.01f);
    // Centred on a window 800 wide, the frame runs from -190 to 990. The button's distance of 66
    // from the right is stretched with the background, 384 wide, to about 203.
    EXPECT_LT(glm::distance(box(kClose).center(), Vec2(990 - 66 * 1180.0f / 384, 558)), 0.01f);
    EXPECT_NEAR(layer->getScale(), 800.0f / 1180, 0.001f);
}

TEST_F(QVSnapshotLayerTest, FlashComesFirstAndHiddenButtonsStayHidden)
{
    build(2);
    // Hidden before the photo is shown, so the layer must not make the button visible again when
    // the flash ends.
    layer->getChildByTag(2)->setVisible(false);
    show(layer);
    showPhoto(300, 400, true);
    EXPECT_THAT(pixelAt(10, 10), IsColor(Paint::kWhite));

    step(0.5f);
    // Half a second in, the white has gone but the photo is not there yet; it appears within the
    // next tenth.
    EXPECT_THAT(pixelAt(kScreen.center()), IsColor(Paint::kBlack));
    step(0.1f);
    EXPECT_THAT(pixelAt(kScreen.center()), IsColor(Paint::kRed));
    tap(box(1).center());
    tap(box(2).center());
    EXPECT_THAT(pressed, ElementsAre(1));
}

TEST_F(QVSnapshotLayerTest, CoversTheSceneUntilTheCloseButtonOrTheBackKey)
{
    RQButton* beneath = show(RQButton::create(writePicture("beneath.png", 50, 50)), {50, 50});
    beneath->setOnClick([this] { pressed.push_back(0); });
    build(0);
    show(layer);
    // The layer shows no photo yet, so this press must add nothing to the list.
    pressKey(Key::Back);

    showPhoto(300, 400);
    // The layer swallows this tap. The same tap after closing gets through and gives the single 0
    // in the list.
    tap(*beneath);
    tap(box(kClose).center());
    EXPECT_FALSE(layer->isVisible());
    tap(*beneath);

    showPhoto(300, 400);
    pressKey(Key::Back);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_THAT(pressed, ElementsAre(kClose, 0, kClose));
}

} // namespace
} // namespace vellory
