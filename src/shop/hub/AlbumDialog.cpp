/*
 * Shows the kept photos as thumbnails on a page of the scene's document, wrapped in a modal
 * dialog. The dialog is built on the first showing and reused, while the thumbnails are laid out
 * anew each time. Tapping one hands its full photo to the scene's snapshot layer, and closing the
 * dialog reports back through the callback given at construction.
 */
#include "shop/hub/AlbumDialog.h"

#include "engine/files/FileUtils.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/QVSnapshotLayer.h"
#include "framework/widgets/QVToolbar.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/GameAlbum.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

#include <fmt/core.h>

namespace vellory {

void AlbumDialog::showAlbum()
{
    if (!m_dialog)
        build();
    fill();
    GameAlbum::markSeen();
    m_scene.runActionDelay(0.7f, [this] {
        m_dialog->show();
        Common::sound.play("Common:popup");
    });
}

bool AlbumDialog::isShowing() const
{
    // Before the first showing there is no dialog yet, which counts as not showing.
    return m_dialog && m_dialog->isShowing();
}

void AlbumDialog::build()
{
    RQSprite* page = m_scene.getDocument()->getSubSprite("photo_album");
    // The page shows no close button: the back key and a tap beside the page press this unseen one.
    RQSprite* close = XNUtils::sprite("game/P009_role/close.png");
    close->setOpacity(0);
    close->noClickMoveEffect(); // a pressed look would make it opaque, and it would stay so on release
    close->setOnClick([this] { m_dialog->close(); });
    page->addChild(close, 0, QVToolbar::kCloseButtonTag);

    page->setPosition(m_scene.getWinSize().center());
    m_dialog = QVModalDialog::create(page, false);
    m_dialog->setClickOutsideClose(true);
    m_dialog->setOnDialogClose([this](QVModalDialog*) {
        Common::sound.play("Common:close");
        m_onClose();
    });
    m_scene.addChild(m_dialog, shop::kAlbumZ);
}

// The photos take the first places, whichever slots they are in.
void AlbumDialog::fill()
{
    int shown = 0;
    for (int slot = 1; slot <= GameAlbum::kSlotCount; ++slot) {
        const std::string file = GameAlbum::thumbnailPath(slot);
        // Both the photo and its thumbnail must exist, as the thumbnail is what shows here and the
        // photo is what a tap opens.
        const bool kept = FileUtils::fileExists(GameAlbum::photoPath(slot)) && FileUtils::fileExists(file);
        RQSprite* thumbnail = kept ? RQSprite::create(file) : nullptr;
        if (!thumbnail)
            continue;

        // The counter rises only for a photo that can be shown: with slots 2 and 5 kept, they fill
        // places 1 and 2 but keep 2 and 5 as their tags and for the tap.
        Node& place = *m_scene.getDocument()->getSubNode(fmt::format("album_layer_{}", ++shown));
        // Clears the thumbnail left by an earlier showing.
        place.removeAllChildren();
        thumbnail->setPosition(place.getContentSize().center());
        // Fits the width alone: a picture 400 wide in a place 200 wide is scaled by 0.5, and its
        // height follows.
        thumbnail->setScale(place.getContentSize().width / thumbnail->getContentSize().width);
        thumbnail->setUserTag(static_cast<float>(slot));
        thumbnail->setOnClick([this, slot] {
            Common::sound.play("Common:button");
            showPhoto(slot);
        });
        place.addChild(thumbnail);
    }
}

void AlbumDialog::showPhoto(int slot)
{
    m_scene.getSnapshotLayer()->snapShow(GameAlbum::photoPath(slot), false);
}

} // namespace vellory
