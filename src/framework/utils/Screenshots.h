// The last screenshot: taken from a node, a render texture or a file, and saved to a path or to the device's album.
#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace vellory {

class Image;
class Node;
class RenderTexture;
class Texture;

/// Each capture replaces the last screenshot and returns its texture, or null when there is nothing to take.
class Screenshots {
public:
    /// Draws the node and its children alone. `rect` is in the node's space, and one without width is the visible
    /// screen. With `frameSize` the picture has the device's resolution, otherwise a pixel to a point.
    static Texture* captureScreen(Node* node, Rect rect, bool frameSize);
    static Texture* captureScreen(Node* node, bool frameSize) { return captureScreen(node, {}, frameSize); }
    static Texture* captureScreenFromRender(RenderTexture* render);
    static Texture* captureScreenFromFile(const std::string& file);

    static Texture* getLastScreenShotTexture();
    /// Null when the last screenshot is a file.
    static Image* getLastScreenShotImage();
    static void releaseLastScreenShot();

    /// The format follows the path's extension; `jpg` leaves the alpha out. True only when the file was written.
    static bool saveLastScreenShot(const std::string& path, bool jpg, bool unpremultiply);
    /// Saves into the host's temporary folder; the path, or an empty text when that failed.
    static std::string saveLastScreenShot(bool jpg, bool unpremultiply);
    /// Saves under the album's name and the time, and tells the host once the file is there.
    static bool saveLastScreenShotToSystemAlbum(const std::string& album, bool jpg, bool unpremultiply);

    /// True only while a capture draws.
    static inline bool s_isCaptureScreen = false;
    /// Of the latest capture: its frame-size flag, and the position that it gave the node.
    static inline bool s_isCaptureScreenFrameSize = false;
    static inline Vec2 s_isCaptureScreenOffset;
};

} // namespace vellory
