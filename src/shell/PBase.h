// The root layer of every game scene, and the frame that they all share: edge overlays, the banner's backdrop, the back
// key, the corner buttons, the music and the snapshot.
#pragma once

#include "content/GameNumber.h"
#include "engine/events/Listeners.h"
#include "framework/widgets/RQLayer.h"
#include "shell/Screen.h"

namespace vellory {

class AdBanner;
class QVPopupMenu;
class QVSnapshotLayer;
class RQLayerJson;
class RQScrollLayer;
class RQSprite;

class PBase : public RQLayer {
public:
    /// The tags that `onPopupMenuClick` and `onSnapshotClick` understand, beside the toolbar's own.
    enum Tag {
        kEMailTag = 102,
        kShareTag = 104,
        kCameraTag = 109,
        kDeviceAlbumTag = 110,
        kRateTag = 111,
        kMoreGamesTag = 125,
        kGameAlbumTag = 140,
        kResetTag = 141,
    };
    enum ZOrder { kOverlayZ = 1000, kBannerZ = 8000, kSnapshotZ = 9000 };

    /// The body of a scene's `createSceneNode`.
    template <std::derived_from<PBase> SceneRoot>
    static Node* createRoot(void* data)
    {
        const RefPtr<SceneRoot> root = makeRef<SceneRoot>();
        root->m_data = data;
        return root->init() ? autorelease(root) : nullptr;
    }

    virtual GameNumber getGameNumber() const = 0;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Builds the scene's document, once, centred and scaled to the screen's width. False when it does not load.
    virtual bool initSceneJson(const std::string& path);
    virtual void onPopupMenuClick(Node* button, RQTouchEvent* event);
    virtual void showGameAds();
    virtual void showInfoDialog();
    virtual void on5StarsRateClosed() {}

    virtual void showSnapshot();
    virtual void onSnapshotClick(Node* button, RQTouchEvent* event);
    /// Hides the controls for the picture, and shows them again.
    virtual void onSnapshotBefore();
    virtual void onSnapshotClosed();
    /// A chance to take the screenshot afresh before it is saved or sent.
    virtual void resetCaptureScreen() {}

    void refreshAdBanner(float seconds);
    /// Shows that a list scrolls by running it back from its far end; with a key, only once in the process.
    static void showScrollMenuDemo(RQScrollLayer* list, float wait, const std::string& key = {});
    /// Queues on the preloader what every scene builds with its snapshot layer.
    static void preloadSnapshotPictures();

    /// Null until `initSceneJson`.
    RQLayerJson* getDocument() const { return m_document; }
    /// Layers for controls along the screen's edges; they make way for the banner.
    RQLayer* getTopOverlay() const { return m_topOverlay; }
    RQLayer* getBottomOverlay() const { return m_bottomOverlay; }
    QVSnapshotLayer* getSnapshotLayer() const { return m_snapshotLayer; }
    /// Only the shop has one.
    QVPopupMenu* getPopupMenu() const { return m_popupMenu; }
    Size getWinSize() const { return m_winSize; }
    const Rect& getVisibleRect() const { return m_visibleRect; }
    void* getData() const { return m_data; }

protected:
    virtual void initPopupMenu();
    void initSnapshot();
    void initAdsBanner();
    /// Gives the snapshot layer the button that keeps a photo in the game's own album.
    void addGameAlbumButton();
    /// Shows the scene in the snapshot layer, stamped with the app's icon at that anchor and place.
    void snapWithStamp(Vec2 anchor, Vec2 position);
    void setCameraEnabled(bool enabled) { m_cameraEnabled = enabled; }

    /// The corner buttons of the dressing room and the contest; null elsewhere and once removed.
    WeakPtr<RQSprite> m_homeButton;
    WeakPtr<RQSprite> m_cameraButton;
    WeakPtr<RQSprite> m_resetButton;

private:
    RQLayer* addOverlay();
    void initControls();
    void addDressingButtons();
    void setControlsVisible(bool visible);

    void* m_data = nullptr;
    Size m_winSize;
    Rect m_visibleRect;
    bool m_cameraEnabled = true;

    // Children, which live as long as this layer.
    RQLayer* m_topOverlay = nullptr;
    RQLayer* m_bottomOverlay = nullptr;
    RQLayerJson* m_document = nullptr;
    QVPopupMenu* m_popupMenu = nullptr;
    QVSnapshotLayer* m_snapshotLayer = nullptr;
    AdBanner* m_banner = nullptr;
    /// Hears that the rating page has closed, from entering the stage to leaving it.
    RefPtr<CustomListener> m_ratingClosedListener;
};

} // namespace vellory
