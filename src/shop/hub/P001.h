// The shop, where the guests wait and every other scene is reached from. It sets its parts up, leads from one day to
// the next, and keeps its controls out of the way of dialogs and photographs.
#pragma once

#include "shop/dialogs/P009Delegate.h"
#include "shop/hub/AlbumDialog.h"
#include "shop/hub/DecorationMenu.h"
#include "shop/hub/GiftBox.h"
#include "shop/hub/NightChange.h"
#include "shop/hub/PhotoWall.h"
#include "shop/hub/RoomScroll.h"
#include "shop/hub/ShopPeople.h"
#include "shop/hub/StarCounter.h"

namespace vellory {

class P004;
class P009;
class P010;

class P001 : public PBase, public P009Delegate {
public:
    static Node* createSceneNode(void* data) { return createRoot<P001>(data); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Shop; }
    bool init() override;
    void onEnterTransitionDidFinish() override;

    void onPopupMenuClick(Node* button, RQTouchEvent* event) override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void on5StarsRateClosed() override;

    void onDialogClosed(QVModalDialog* dialog) override;
    void onClickedCourseLearn(RQSprite* button) override;
    void showAlbum() override { m_album.showAlbum(); }
    void showSkinSelect(bool skippable) override;

private:
    void initRoom();
    void initClothesRail();
    void initPortrait();
    void initCourseAndAchievement();
    void initEntries();
    void initRatingGift();
    void pinGuides();

    void onStarsCounted();
    void changeSkin(int skin);
    void introduceOwner();
    std::array<Node*, 3> getOwnersThings() const;

    /// Closes for the night, if every guest has been served.
    void startNewDay();
    void changeDay();
    void openForTheDay();

    std::array<RQSprite*, 4> getControls() const;
    void setAwake(bool awake);
    void setControlsShown(bool shown);
    void makeWayForDialog();

    RoomScroll m_scroll{*this};
    ShopPeople m_people{*this};
    StarCounter m_counter{*this, [this] { onStarsCounted(); }};
    GiftBox m_gift{*this};
    NightChange m_night{*this};
    PhotoWall m_photoWall{*this, [this] { startNewDay(); }};
    AlbumDialog m_album{*this, [this] { onDialogClosed(nullptr); }};
    DecorationMenu m_decorations{*this, m_scroll, m_people, m_counter};

    P009* m_roleDialog = nullptr;
    P010* m_courseDialog = nullptr;
    P004* m_achievementsDialog = nullptr;
    /// Null when it is not on offer.
    RQSkeletonAnimation* m_ratingGift = nullptr;
    bool m_ratingGiftWasShown = false;
    bool m_touchFoundMenuOpen = false;
};

} // namespace vellory
