// Photographing a scene, and what the player can do with the picture.
#include "content/tables/CommonTemplate.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVPopupMenu.h"
#include "framework/widgets/QVSnapshotLayer.h"
#include "shell/AdBanner.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/GameAlbum.h"
#include "shell/PBase.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

constexpr std::string_view kSocialAppId = "297031550436812";
constexpr const char* kCloseButton = "button/snapshot/close.png";
constexpr const char* kShareButton = "button/snapshot/facebook.png";
constexpr const char* kMailButton = "button/snapshot/email.png";
constexpr const char* kDeviceAlbumButton = "button/snapshot/photos.png";
constexpr const char* kGameAlbumButton = "button/snapshot/album.png";

void shareScreenshot()
{
    // An empty path counts as a failed save: nothing is shared, and the player gets no message
    // here.
    if (const std::string path = RQUtils::saveLastScreenShot(true, false); !path.empty())
        RQUtils::sharePhoto(path, "", kSocialAppId);
}

// Hands the host one string: the table's mail text with each "%s" replaced by the store address,
// followed directly by the path of the picture. The path goes on after the replacement, so a "%s"
// inside it would stay as it is.
void mailScreenshot()
{
    std::string mail = CommonTemplate::valueOf("Google:EMAIL_SHARE");
    RQUtils::replaceAll(mail, "%s", CommonTemplate::valueOf("Google:THIS_APP_STORE_URL_LONG"));
    if (const std::string path = RQUtils::saveLastScreenShot(true, false); !path.empty())
        RQUtils::callaction_void(HostAction::SendEMail, mail + path);
}

// The scale is relative to `TO_SCALE_WIDTH`, so the button keeps its proportion to the screen's
// width: at a width scale of 1.5, 0.8 becomes 1.2.
void addActionButton(QVSnapshotLayer& layer, const std::string& file, int tag, float scale)
{
    layer.addButton(file, tag, TO_SCALE_WIDTH * scale, 0, 0, "_", "selected");
}

} // namespace

void PBase::initSnapshot()
{
    // A second call must do nothing, or the scene would get another layer with another set of
    // buttons.
    if (m_snapshotLayer)
        return;
    m_snapshotLayer =
        QVSnapshotLayer::create([this](Node* button, RQTouchEvent* event) { onSnapshotClick(button, event); });
    m_snapshotLayer->addButton(kCloseButton, QVToolbar::kCloseButtonTag, 1);
    addActionButton(*m_snapshotLayer, kShareButton, kShareTag, 0.8f);
    addActionButton(*m_snapshotLayer, kMailButton, kEMailTag, 0.7f);
    addActionButton(*m_snapshotLayer, kDeviceAlbumButton, kDeviceAlbumTag, 0.7f);
    addChild(m_snapshotLayer, kSnapshotZ);
}

// Call this after `initSnapshot`, because the layer is used without a check, and once per scene,
// because each call adds another button.
void PBase::addGameAlbumButton()
{
    addActionButton(*m_snapshotLayer, kGameAlbumButton, kGameAlbumTag, 0.7f);
}

// The frame is one of the larger pictures of a scene: read on the main thread, it would stop the loading screen.
void PBase::preloadSnapshotPictures()
{
    RQLayerJsonPreload::getInstance().asyncPreloadPictures({QVSnapshotLayer::kFramePicture, kCloseButton, kShareButton,
                                                            kMailButton, kDeviceAlbumButton, kGameAlbumButton});
}

// `initSnapshot` must have run. Controls and ads are hidden before the picture is taken, to keep
// them out of it, and `onSnapshotClosed` brings them back.
void PBase::showSnapshot()
{
    onSnapshotBefore();
    Common::sound.play("Common:camera");
    snapWithStamp(Anchor::kBottomRight, m_visibleRect.at(Anchor::kBottomRight) + Vec2(-20, 70));
}

// The stamp belongs to the scene just while `snapShow` runs, so it is in the picture but does not
// stay on the screen. The anchor tells which point of the icon lies at the position: for
// `showSnapshot`, its bottom right corner stands 20 left of and 70 above that of the visible area.
void PBase::snapWithStamp(Vec2 anchor, Vec2 position)
{
    RQSprite* stamp = XNUtils::sprite("appIcon.png");
    stamp->setScale(TO_SCALE_WIDTH);
    stamp->setAnchorPoint(anchor);
    stamp->setPosition(position);
    addChild(stamp, kSnapshotZ);
    m_snapshotLayer->snapShow(this, Rect(), true, true);
    stamp->removeFromParent();
}

void PBase::onSnapshotBefore()
{
    setControlsVisible(false);
    RQUtils::hideAds();
    CommonWithNewFunction::hideBigMoreGameButton();
    refreshAdBanner(0);
}

// The counterpart of `onSnapshotBefore`: whatever is newly hidden there needs its return here.
void PBase::onSnapshotClosed()
{
    setControlsVisible(true);
    showGameAds();
    CommonWithNewFunction::resumeshowBigMoreGameButton();
    Common::showChartBoost(RQChartboostLocation::Loading, true, false);
}

// A control that the scene does not have is null and is skipped.
void PBase::setControlsVisible(bool visible)
{
    const std::array<Node*, 5> controls{m_popupMenu, m_banner, m_homeButton, m_cameraButton, m_resetButton};
    for (Node* control : controls)
        if (control)
            control->setVisible(visible);
}

// Buttons are told apart by tag alone, so a new button needs a case here; a tag without one does
// nothing. Of these cases, the close button's is the one that calls `onSnapshotClosed`.
void PBase::onSnapshotClick(Node* button, RQTouchEvent*)
{
    switch (button->getTag()) {
    case kShareTag:
        Common::sound.play("Common:button");
        shareScreenshot();
        break;
    case kEMailTag:
        Common::sound.play("Common:button");
        resetCaptureScreen();
        mailScreenshot();
        break;
    case kDeviceAlbumTag:
        // A refused tap skips the sound as well as the save, so quick repeated taps do not each
        // store a copy.
        if (RQUtils::canClick("photos", 2000)) {
            resetCaptureScreen();
            Common::sound.play("Common:button");
            RQUtils::saveLastScreenShotToSystemAlbum("Vellory", true, false);
        }
        break;
    case kGameAlbumTag:
        resetCaptureScreen();
        Common::sound.play("Common:button");
        if (GameAlbum::addLastScreenshot())
            RQUtils::showMessage(isEnglish() ? "The picture has been saved in the game album!"
                                             : "图片已经保存到游戏相册");
        break;
    case QVToolbar::kCloseButtonTag:
        Common::sound.play("Common:close");
        onSnapshotClosed();
        break;
    }
}

} // namespace vellory
