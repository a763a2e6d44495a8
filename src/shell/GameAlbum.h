// The game's own photo album: five photos with their thumbnails in the writable folder, the oldest giving way.
#pragma once

#include <string>

namespace vellory {

struct GameAlbum {
    static constexpr int kSlotCount = 5;

    /// Full paths; the slots count from 1.
    static std::string photoPath(int slot);
    static std::string thumbnailPath(int slot);

    /// False when the photo could not be kept.
    static bool addLastScreenshot();

    static bool hasUnseenPhoto();
    static void markSeen();
};

} // namespace vellory
