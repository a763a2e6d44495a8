/*
 * Keeps the last screenshot as a photo and a small copy, in numbered slots that are used in turn.
 * Adding a photo picks the slot after the stored one, writes the photo, then draws the thumbnail
 * from that saved file. The slot number moves on and the photo is marked unseen after both files
 * are written, so a failed attempt leaves the same slot to be tried again.
 */
#include "shell/GameAlbum.h"

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "engine/render/RenderTexture.h"
#include "framework/utils/Screenshots.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr std::string_view kLastSlotKey = "saveimg_index";
constexpr std::string_view kSeenKey = "checked_new_photo";
constexpr int kThumbnailWidth = 300;
constexpr float kThumbnailScale = 0.390625f;

std::string photoName(int slot)
{
    return fmt::format("album_photo_{}.png", slot);
}

// With five slots, 2 leads to 3, while 5 or a number outside 1 to 5 leads back to 1.
int nextSlot()
{
    const int last = Settings::getInstance().getInt(kLastSlotKey);
    return last >= 1 && last < GameAlbum::kSlotCount ? last + 1 : 1;
}

bool saveThumbnail(int slot)
{
    Sprite* photo = Sprite::create(GameAlbum::photoPath(slot));
    // A window 1024 high gives a thumbnail 400 high; the width stays 300.
    const float height = Director::getInstance().getWinSize().height * kThumbnailScale;
    RenderTexture* thumbnail = RenderTexture::create(kThumbnailWidth, static_cast<int>(height));
    if (!photo || !thumbnail)
        return false;
    // A photo has the device's resolution, so it is fitted by its width; at the design size that is kThumbnailScale.
    photo->setScale(kThumbnailWidth / photo->getContentSize().width);
    photo->setPosition({kThumbnailWidth / 2.0f, height / 2});
    thumbnail->render(*photo);
    return thumbnail->saveToFile(GameAlbum::thumbnailPath(slot));
}

} // namespace

std::string GameAlbum::photoPath(int slot)
{
    return FileUtils::getWritablePath() + photoName(slot);
}

std::string GameAlbum::thumbnailPath(int slot)
{
    return FileUtils::getWritablePath() + "icon_" + photoName(slot);
}

bool GameAlbum::addLastScreenshot()
{
    const int slot = nextSlot();
    if (!Screenshots::saveLastScreenShot(photoPath(slot), false, false) || !saveThumbnail(slot))
        return false;
    Settings::getInstance().save(kLastSlotKey, slot);
    Settings::getInstance().set(kSeenKey, false);
    return true;
}

bool GameAlbum::hasUnseenPhoto()
{
    // A missing key counts as seen, so an album never added to reports nothing new.
    return !Settings::getInstance().getBool(kSeenKey, true);
}

void GameAlbum::markSeen()
{
    Settings::getInstance().save(kSeenKey, true);
}

} // namespace vellory
