/*
 * Draws small pictures of known colours, captures them through the static functions of
 * Screenshots, and compares single pixels of the held image or of the saved files with values
 * worked out by hand. The capture is static state: the saving functions work on whatever was
 * captured last, so their results depend on the calls before them, and the fixture gives the
 * capture up at the end. A FakeHost supplies the folders for saving and records the messages sent
 * to the platform.
 */
#include "framework/utils/Screenshots.h"

#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/Sprite.h"
#include "framework/utils/Time.h"
#include "framework/widgets/RQLayer.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Inherits from Screenshots so that the tests can call its static functions unqualified and read
// s_isCaptureScreen.
class ScreenshotsTest : public EngineTest, protected Screenshots {
protected:
    // The held capture would otherwise outlive the test, and the album test relies on starting
    // with nothing held.
    ~ScreenshotsTest() override { releaseLastScreenShot(); }

    Sprite* square(Color4 color, Vec2 corner)
    {
        // The counter gives each square its own file, so that a second colour does not overwrite
        // the first.
        Sprite* sprite = Sprite::create(writePicture(fmt::format("square{}.png", ++m_squares), 100, 100, color));
        sprite->setAnchorPoint(Anchor::kBottomLeft);
        sprite->setPosition(corner);
        return sprite;
    }

    /// Counted from the bottom left.
    static Color4 shot(int x, int y)
    {
        // Image rows run from the top down, so y is turned over: in an image 60 high, y 49 is row
        // 10.
        return getLastScreenShotImage()->getPixel(x, getLastScreenShotImage()->getHeight() - 1 - y);
    }

    FakeHost host;

private:
    int m_squares = 0;
};

TEST_F(ScreenshotsTest, TakesARectangleOfOneNodeAndPutsTheNodeBack)
{
    show(square(Paint::kBlue, {0, 0}));
    Node* node = show(square(Paint::kRed, {300, 400}));
    node->setAnchorPoint(Anchor::kTop);
    node->setScale(1, 2);

    // The rectangle is measured from the lower left of the node's scaled box, here 100 x 200.
    // Column 9 is 90 + 9 = 99 and still on the node, while column 11 lies past its edge at 100;
    // row 49 is 199 and row 51 lies past 200. The width of 40.9 is cut to 40.
    const Texture* texture = captureScreen(node, {90, 150, 40.9f, 60}, false);
    EXPECT_EQ(texture->getContentSize(), (Size{40, 60}));
    EXPECT_EQ(shot(9, 49), Paint::kRed);
    EXPECT_EQ(shot(11, 49), Paint::kClear);
    EXPECT_EQ(shot(9, 51), Paint::kClear);

    // Anchored at the middle of its top, the node hangs from (300, 400): 300 - 100 / 2 = 250 and
    // 400 - 2 * 100 = 200.
    EXPECT_EQ(node->getBoundingBox(), Rect(250, 200, 100, 200));
    EXPECT_FALSE(s_isCaptureScreen);
}

TEST_F(ScreenshotsTest, TheVisibleScreenLooksAsItDoesOnTheDevice)
{
    useScreen({384, 512});
    const Vec2 origin = director().getVisibleOrigin();
    ParallaxNode* parallax = show(ParallaxNode::create());
    parallax->addLayer(square(Paint::kRed, {}), 0, {0.5f, 0.5f}, origin);
    RQLayer* clipped = show(RQLayer::create());
    clipped->addChild(square(Paint::kGreen, origin + 200.0f));
    // The clip keeps the lower left quarter of the green square, so green ends at 250 instead of
    // 300.
    clipped->setClipArea({origin + 200.0f, {50, 50}});

    for (const auto& [frameSize, zoom] : {std::pair{false, 1.0f}, {true, 0.5f}}) {
        SCOPED_TRACE(frameSize);
        // Distances are in scene units along the diagonal; at zoom 0.5 a distance of 246 reads
        // pixel (123, 123).
        const auto at = [zoom](float distance) {
            return shot(static_cast<int>(distance * zoom), static_cast<int>(distance * zoom));
        };
        EXPECT_EQ(captureScreen(&scene(), frameSize)->getContentSize(), (Size{768, 1024} * zoom));
        EXPECT_EQ(at(4), Paint::kRed);
        EXPECT_EQ(at(96), Paint::kRed);
        EXPECT_EQ(at(104), Paint::kClear);
        EXPECT_EQ(at(246), Paint::kGreen);
        EXPECT_EQ(at(254), Paint::kClear);
    }
    EXPECT_THAT(pixelAt(origin + 96.0f), IsColor(Paint::kRed));
}

TEST_F(ScreenshotsTest, SavesWithOrWithoutAlphaAndLastsUntilReleased)
{
    // The capture holds premultiplied colour: 200 * 128 / 255 is about 100. Undoing that on saving
    // brings 200 back; otherwise the file keeps 100. A JPEG has no alpha, so it reads as 255, with
    // a tolerance of 4 for its lossy coding.
    captureScreen(square({200, 0, 0, 128}, {}), {0, 0, 16, 16}, false);
    const auto saved = [this](const std::string& name, bool jpg, bool unpremultiply) {
        EXPECT_TRUE(saveLastScreenShot(writablePath() + name, jpg, unpremultiply));
        return Image::load(writablePath() + name, AlphaMode::Straight)->getPixel(8, 8);
    };
    EXPECT_THAT(saved("straight.png", false, true), IsColor({200, 0, 0, 128}));
    EXPECT_THAT(saved("plain.png", false, false), IsColor({100, 0, 0, 128}));
    EXPECT_THAT(saved("photo.jpg", true, false), IsColor({100, 0, 0, 255}, 4));

    // Clearing the caches must not take the capture away. The weak pointer then shows that the
    // release dropped the last reference to the texture.
    director().purgeCachedData();
    const WeakPtr<Texture> texture = getLastScreenShotTexture();
    EXPECT_NE(texture.get(), nullptr);
    releaseLastScreenShot();
    EXPECT_EQ(texture.get(), nullptr);
    EXPECT_EQ(getLastScreenShotTexture(), nullptr);
}

TEST_F(ScreenshotsTest, AFileIsCopiedUnlessAPngMustBecomeAJpeg)
{
    host.answers[HostAction::GetTemporaryFolder] = writablePath();
    // A capture of the screen comes first, so that the null image below proves that loading from a
    // file replaced it.
    captureScreen(&scene(), false);
    const Texture* texture = captureScreenFromFile(writePicture("photo.png", 8, 8));
    EXPECT_EQ(getLastScreenShotTexture(), texture);
    EXPECT_EQ(getLastScreenShotImage(), nullptr);

    EXPECT_EQ(saveLastScreenShot(false, false), writablePath() + "screenshot.png");
    EXPECT_EQ(FileUtils::read(writablePath() + "screenshot.png"), FileUtils::read("photo.png"));
    // A JPEG starts with the bytes FF D8, so the picture was encoded anew and not just copied
    // under another name.
    EXPECT_THAT(FileUtils::read(saveLastScreenShot(true, false)).value(), StartsWith("\xFF\xD8"));
}

TEST_F(ScreenshotsTest, TheHostHearsOfAnAlbumPictureOnlyOnceItIsWritten)
{
    const std::string album = writablePath() + "album";
    FileUtils::createFolders(album);
    host.answers[HostAction::GetAlbumFolder] = album;
    EXPECT_FALSE(saveLastScreenShotToSystemAlbum("Vellory", true, false)) << "nothing is held";

    captureScreen(&scene(), {0, 0, 8, 8}, false);
    for (const std::string& folder : {std::string(), writablePath() + "absent"}) {
        // Both answers change because the two calls below ask for different folders: the album for
        // the first, the temporary folder for the second.
        host.answers[HostAction::GetAlbumFolder] = host.answers[HostAction::GetTemporaryFolder] = folder;
        EXPECT_FALSE(saveLastScreenShotToSystemAlbum("Vellory", true, false));
        EXPECT_EQ(saveLastScreenShot(true, false), "");
    }
    EXPECT_THAT(host.takeSent(), IsEmpty());

    host.answers[HostAction::GetAlbumFolder] = album;
    EXPECT_TRUE(saveLastScreenShotToSystemAlbum("My/Shop", true, false));
    // The slash is taken out of the given name, where it would otherwise start a subfolder.
    const std::string path = album + "/MyShop" + Time::getSystemYMDHMS() + ".jpg";
    EXPECT_TRUE(FileUtils::fileExists(path));
    EXPECT_THAT(host.takeSent(), ElementsAre("17:" + path, "34:"));
}

} // namespace
} // namespace vellory
