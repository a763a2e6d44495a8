// A row or column of items seen through a window. The layer moves itself along one axis, and its items stay put
// inside it: it follows the finger, stretches past its ends, flings, and may snap to pages.
#pragma once

#include "framework/widgets/RQLayer.h"
#include "framework/widgets/RQScrollItem.h"
#include "framework/widgets/RQTrackBar.h"

namespace vellory {

/// How `RQScrollLayer::initWithItems` lays out and prepares its items.
struct RQScrollLayout {
    /// Where touches count, in the parent's space; the window itself when not given.
    std::optional<Rect> touchRect = {};
    /// Pictures load page by page.
    bool lazy = false;
    /// The items' pressed look; opaque white is none.
    std::uint8_t effectOpacity = kOpaque;
    Color3 effectColor = kWhite;
    /// Clicks on the items go to the list's item click callback.
    bool clickAble = false;
    /// An item that is a layer answers to touches all over its slot.
    bool itemTouchRects = false;
    bool clip = true;
    float spacing = 0;
    /// Room before the first item.
    float offset = 0;
};

bool compareNodeByPositionX(const Node* a, const Node* b);
bool compareNodeByPositionY(const Node* a, const Node* b);

/// A "position" here is the layer's coordinate along its axis. An item's node carries its index as its tag.
class RQScrollLayer : public RQLayer {
public:
    using ListCallback = std::function<void(RQScrollLayer*)>;
    using PageCallback = std::function<void(Node*, int page, int previousPage)>;

    /// The tag of the action that scrolls the list.
    static constexpr int kScrollActionTag = 3101;
    /// Children of the protected node with this tag stand still behind the list; see `lockLayerJsonBackground`.
    static constexpr int kPinnedBackgroundTag = 32020;

    struct PageItems {
        int first = -1; ///< -1 for a page without items
        int last = -1;
        /// How far the list is scrolled when the first of them stands at the window's start.
        float firstPosition = 0;

        bool contains(int index) const { return index >= first && index <= last; }
    };

    virtual bool isHScrollbox() const = 0;

    // Filling

    /// `scrollRect` is the window, in the parent's space. Whatever the list held before is removed.
    void initWithItems(RQScrollItem::List items, const Rect& scrollRect, const RQScrollLayout& layout = {});
    /// Takes the layer's framework children, where they stand, as the items, and its bounding box as the window.
    void initWithSubNodes(bool clip);
    /// The pressed picture that `initWithItems` gives to every item.
    void setSpriteItemSelectedSuffix(std::string suffix, std::string extension = {});
    void setBackground(RQBase* background, float x, float y);
    void lockLayerJsonBackground();

    const RQScrollItem::List& getItems() const { return m_items; }
    int getItemCount() const { return static_cast<int>(m_items.size()); }
    /// Null when there is no such item.
    RQScrollItem* getItem(int index) const;
    RQScrollItem* getItem(const Node* node) const { return getItem(getItemIndex(node)); }
    int getItemIndex(const Node* node) const { return node ? node->getTag() : kNoTag; }

    /// The other items make room, and then the item's node joins the list, at the point that is returned.
    Vec2 insertItem(int index, RQScrollItem* item, float duration = 0, ListCallback done = {}, float wait = 0);
    Vec2 addItem(RQScrollItem* item, float duration = 0, ListCallback done = {}, float wait = 0);
    /// The later items close the gap.
    void removeItem(int index, float duration = 0, bool removeNode = true, ListCallback done = {});
    void removeItem(RQScrollItem* item, float duration = 0, bool removeNode = true, ListCallback done = {});
    void removeItem(Node* node, float duration = 0, bool removeNode = true, ListCallback done = {});

    // Callbacks

    void setOnItemClick(TouchCallback callback) { m_onItemClick = std::move(callback); }
    void setOnPageChange(PageCallback callback) { m_onPageChange = std::move(callback); }
    void setOnScrollStoped(ListCallback callback) { m_onScrollStopped = std::move(callback); }

    // Window and range

    const Rect& getScrollRect() const { return m_scrollRect; }
    const Rect& getTouchRect() const { return m_touchRect; }
    void setScrollRect(const Rect& rect);
    void resetScrollRectWithBoundingBox();
    void setScrollFirstLastSpace(float first, float last);
    void setScrollContentLength(float length) { m_contentLength = length; }
    /// Measures the items again.
    void refreshScrollContent();

    float getMinPosition() const { return isHScrollbox() ? endPosition() : startPosition(); }
    float getMaxPosition() const { return isHScrollbox() ? startPosition() : endPosition(); }
    Vec2 getFirstPagePosition() const { return m_firstPagePosition; }
    Vec2 getLastPagePosition() const { return withAlong(getPosition(), endPosition()); }
    /// How far the list scrolls to put the items up to and including this one behind it.
    float getItemScrollPosition(int index) const;

    // Scrolling

    /// On, drags stop dead at the ends, plus the margins, where they would otherwise stretch.
    void setLimitScroll(bool limited, float startMargin = 0, float endMargin = 0);
    bool isScrollPaused() const { return m_scrollPaused; }
    void pauseScroll();
    /// Takes effect a moment later.
    void resumeScroll();
    /// Comes to rest as after a drag of that length and duration.
    void updateScrollPosition(float drag = 0, std::int64_t milliseconds = 0);
    /// In page mode `animate` goes to `showPage` as its `lazyAsync`, and `flag` as its `animate`.
    void showLast(bool animate = false, bool flag = false);

    // Pages

    /// On, drags snap to pages.
    bool isPageMode() const { return m_pageMode; }
    void setPageMode(bool on) { m_pageMode = on; }
    /// Off, the list cannot be dragged, and pages change at once and wrap around.
    bool getIsPageScrollAni() const { return m_animates; }
    void setIsPageScrollAni(bool animates);
    void setFirstPageLoaded(bool loaded) { m_firstPageLoaded = loaded; }
    void setPageChangedTrackbar(RQTrackBar* trackBar);

    float getPageCount() const { return m_pageCount; }
    float getCurrentPage() const;
    float getPageFromPosition(float position) const;
    virtual PageItems getPageItems(float page) const;
    /// Null for a page without items.
    RQScrollItem* getCurrentPageFirstItem() const;

    void showPage(float page, bool lazyAsync = true, bool animate = true);
    void showCurrPage(bool animate = true) { showPage(m_page, true, animate); }
    void showNextPage() { showPage(m_page + 1); }
    void showPrevPage() { showPage(m_page - 1); }
    void loadFirstPageOnce(bool lazyAsync = true, bool animate = false);
    void showPageAndHideOther(float page);
    /// Loads and shows the items of the page and of its two neighbours, and hides the rest.
    void lazyLoadPage(float page, bool async = true);

    bool containsTouchLocation(const Touch& touch) override;
    bool doEventTouchAble(Node* node, RQTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, RQTouchEvent* event) override;
    void doEventMoveEnded(Node* node, RQTouchEvent* event) override;
    virtual void doEventScrollStoped(Node* node);
    void onEnter() override;
    void update(float dt) override;

protected:
    explicit RQScrollLayer(bool horizontal);

private:
    // The axis. Items run rightwards or downwards, so scrolling on moves the layer leftwards or upwards.
    float along(Vec2 point) const { return isHScrollbox() ? point.x : point.y; }
    float along(Size size) const { return along(size.toVec2()); }
    Vec2 withAlong(Vec2 point, float value) const;
    float itemDirection() const { return isHScrollbox() ? 1.0f : -1.0f; }
    float slotLength(int index) const { return along(m_items[index]->getSlotSize()); }
    /// The unscaled length of the first `count` slots, each with a gap after it.
    float lengthOfSlots(int count, float gap) const;
    float leadingEdge(const Rect& box) const { return along(box.at(Anchor::kTopLeft)); }
    float trailingEdge(const Rect& box) const { return along(box.at(Anchor::kBottomRight)); }

    float startPosition() const;
    float endPosition() const;
    float keepInRange(float position) const;
    void setScrollPaused(bool paused);
    void glideTo(float position, float seconds, std::optional<float> overshoot = {});
    void jumpTo(float position);

    void setWindow(const Rect& scrollRect, const Rect& touchRect, bool clip);
    void placeItem(const RQScrollItem& item, float slotStart);
    void prepareItem(const RQScrollItem& item, float slotStart, const RQScrollLayout& layout);
    void shareTouchesWith(RQBase& content) const;
    Children getChildrenInOrder() const;
    float edgeBetween(const Node& before, const Node& after) const;
    float contentStart() const;
    void onItemClick(Node* node, RQTouchEvent* event);

    float insertionPosition(int index) const;
    void shiftItemsFrom(int index, float distance, float duration, float wait);
    void finishEditAfter(const char* key, float seconds, std::function<void()> step, ListCallback done);

    void startPaging();
    float lastPage() const;
    void turnPageAfter(float drag);
    void reportPage();

    static constexpr float kGlideSeconds = 0.3f;
    static inline int s_scheduleNo = 0;

    RQScrollItem::List m_items;
    Rect m_scrollRect;
    Rect m_touchRect;
    float m_spacing = 0;
    float m_contentLength = 0; // along the axis, in the parent's units
    Vec2 m_firstPagePosition{0, 0};
    float m_firstSpace = 0;
    float m_lastSpace = 0;

    float m_pageCount = 0;
    float m_page = 0;
    float m_reportedPage = 0;
    bool m_pageMode = false;
    bool m_animates = true;
    bool m_firstPageLoaded = false;
    bool m_lazy = false;
    bool m_fromSubNodes = false;
    bool m_scrollPaused = false;
    bool m_limited = false;
    Vec2 m_lastTouchPoint{0, 0};

    WeakPtr<Node> m_background;
    WeakPtr<RQTrackBar> m_trackBar;
    PictureSwap m_itemSwap;
    TouchCallback m_onItemClick;
    PageCallback m_onPageChange;
    ListCallback m_onScrollStopped;
};

} // namespace vellory
