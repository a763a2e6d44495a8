/*
 * Renders a node into a picture, or takes a picture file, and keeps it as the last screenshot, to
 * be shown as a texture or saved. The state is shared by the whole program: either the image or
 * the file's name, with the texture held in TextureCache. A capture releases the previous
 * screenshot, stores its own source and then asks for the texture. The save methods work from the
 * stored source, so a capture must come before them.
 */
#include "framework/utils/Screenshots.h"

#include "engine/app/Director.h"
#include "engine/core/Numbers.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParallaxNode.h"
#include "framework/host/HostBridge.h"
#include "framework/host/HostFacts.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Files.h"
#include "framework/utils/RQGraphics.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Time.h"

namespace vellory {

namespace {

constexpr const char* kTextureKey = "_K_RQ_SC";

// At most one of the two is set.
RefPtr<Image> last_screenshot_image;
std::string last_screenshot_fromfilename;

/// While it lives, the node stands so that `rect` of it fills a picture, `zoom` pixels to a point.
class CapturePose {
public:
    // The initialisers save the node's state before the body changes it.
    CapturePose(Node& node, const Rect& rect, Vec2 zoom, bool frameSize)
        : m_node(node), m_scale(node.getScaleXY()), m_position(node.getPosition()), m_anchor(node.getAnchorPoint())
    {
        node.setScaleXY(m_scale * zoom);
        node.setAnchorPoint(Anchor::kBottomLeft);
        // With the anchor at the bottom left, this brings the rectangle's corner to the canvas's
        // origin. An origin of (100, 50) at zoom 2 puts the node at (-200, -100).
        node.setPosition(-rect.origin * zoom);

        Screenshots::s_isCaptureScreen = true;
        Screenshots::s_isCaptureScreenFrameSize = frameSize;
        Screenshots::s_isCaptureScreenOffset = node.getPosition();
        ParallaxNode::setVisitOffset(-node.getPosition());
    }

    ~CapturePose()
    {
        m_node.setAnchorPoint(m_anchor);
        m_node.setPosition(m_position);
        m_node.setScaleXY(m_scale);

        // The flag and the parallax offset go back to fixed values, not to saved ones, so two
        // poses must not overlap.
        Screenshots::s_isCaptureScreen = false;
        ParallaxNode::setVisitOffset({0, 0});
    }

private:
    Node& m_node;
    Vec2 m_scale, m_position, m_anchor;
};

// The visible size times the view's scale is the frame's size, but for a rounding that must not cost a pixel.
int wholePixels(float length)
{
    // A length of 1079.995 gives 1080, where plain truncation would give 1079.
    return truncateToInt(length + 0.01);
}

/// Empty when the host names no folder, which must not come to mean the root of the disk.
std::string pathInFolder(std::string folder, const std::string& name, bool jpg)
{
    if (folder.empty()) {
        debugLog("saveLastScreenShot", "the host has no folder for it");
        return {};
    }
    if (!folder.ends_with('/'))
        folder += '/';
    return folder + name + (jpg ? ".jpg" : ".png");
}

bool saveImage(const Image& image, const std::string& path, bool jpg, bool unpremultiply)
{
    if (!unpremultiply)
        return image.saveToFile(path, !jpg);

    // A copy, so that saving twice does not divide twice.
    const auto copy = makeRef<Image>(image.getWidth(), image.getHeight(), AlphaMode::Straight);
    std::ranges::copy(image.getBytes(), copy->getBytes().begin());
    RQGraphics::unblendAlpha(*copy);
    return copy->saveToFile(path, !jpg);
}

bool saveFile(const std::string& file, const std::string& path, bool jpg)
{
    // Only a ".png" source that is wanted as JPEG is decoded and encoded again. In the other cases
    // the bytes are copied as they are.
    if (!jpg || !file.ends_with(".png"))
        return Files::copyFile(file, path);
    const auto image = Image::load(file);
    return image && image->saveToFile(path, false);
}

} // namespace

Texture* Screenshots::captureScreen(Node* node, Rect rect, bool frameSize)
{
    Director& director = Director::getInstance();
    // A width of 0 stands for the whole visible area.
    if (rect.size.width == 0)
        rect = director.getVisibleRect();

    // At frame size a point covers as many pixels as the view's scale says: 960 points at scale 2
    // need a canvas 1920 wide.
    const Vec2 zoom = frameSize ? Vec2(director.getView().getScaleX(), director.getView().getScaleY()) : Vec2(1, 1);
    auto* canvas = RenderTexture::create(wholePixels(rect.size.width * zoom.x), wholePixels(rect.size.height * zoom.y));
    // Returns before anything is released, so a failed capture leaves the last screenshot in
    // place.
    if (!node || !canvas)
        return nullptr;
    {
        // The inner block ends the pose right after rendering, so the node is back in its place
        // before the picture is read.
        const CapturePose pose(*node, rect, zoom, frameSize);
        canvas->render(*node);
    }
    return captureScreenFromRender(canvas);
}

Texture* Screenshots::captureScreenFromRender(RenderTexture* render)
{
    if (!render)
        return nullptr;
    // This must come before the texture is asked for. The old texture has the same key, and the
    // lookup would return it for the new image.
    releaseLastScreenShot();
    last_screenshot_image = render->readImage();
    return getLastScreenShotTexture();
}

Texture* Screenshots::captureScreenFromFile(const std::string& file)
{
    releaseLastScreenShot();
    // Only the name is kept. The image stays null, so getLastScreenShotImage returns null after
    // this kind of capture.
    last_screenshot_fromfilename = file;
    return getLastScreenShotTexture();
}

Texture* Screenshots::getLastScreenShotTexture()
{
    TextureCache& cache = TextureCache::getInstance();
    if (!last_screenshot_image)
        return cache.load(last_screenshot_fromfilename);

    // A purge of the cache may have dropped it.
    const auto texture = cache.find(kTextureKey);
    return texture ? texture : cache.add(*last_screenshot_image, kTextureKey);
}

Image* Screenshots::getLastScreenShotImage()
{
    // The pointer is borrowed: the file-level reference owns the image until the next release or
    // capture.
    return last_screenshot_image;
}

void Screenshots::releaseLastScreenShot()
{
    last_screenshot_image.reset();
    TextureCache::getInstance().remove(kTextureKey);
    // The exchange empties the stored name and yields the old one, so a second release finds
    // nothing left to remove.
    if (!last_screenshot_fromfilename.empty())
        TextureCache::getInstance().remove(std::exchange(last_screenshot_fromfilename, {}));
}

bool Screenshots::saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply)
{
    // An empty path is how pathInFolder reports that there is no folder.
    if (path.empty())
        return false;
    if (last_screenshot_image)
        return saveImage(*last_screenshot_image, path, jpg, unpremultiply);
    // False when nothing has been captured. The unpremultiply choice applies only to an image in
    // memory, not to a file.
    return !last_screenshot_fromfilename.empty() && saveFile(last_screenshot_fromfilename, path, jpg);
}

std::string Screenshots::saveLastScreenShot(bool jpg, bool unpremultiply)
{
    // The name is fixed, so each save in the same format goes to the same path. The caller gets
    // that path, or an empty string on failure.
    const std::string path = pathInFolder(HostFacts::getTemporaryFolderPath(), "screenshot", jpg);
    return saveLastScreenShot(path, jpg, unpremultiply) ? path : std::string();
}

bool Screenshots::saveLastScreenShotToSystemAlbum(const std::string& album, bool jpg, bool unpremultiply)
{
    const std::string folder = HostBridge::callaction_retstr(HostAction::GetAlbumFolder, album);
    // A slash in the album's name would be read as a sub-folder, so "My/Trip" becomes "MyTrip".
    // The time after it tells the pictures of one album apart.
    const std::string path =
        pathInFolder(folder, Strings::replaceAll(album.c_str(), "/", "") + Time::getSystemYMDHMS(), jpg);
    if (!saveLastScreenShot(path, jpg, unpremultiply))
        return false;

    // The host hears of the picture only once the file is written: first its path, then that the
    // save is finished.
    HostBridge::callaction_void(HostAction::AlbumPictureSaved, path);
    HostBridge::callaction_void(HostAction::AlbumSaveFinished);
    return true;
}

} // namespace vellory
