/*
 * Tests the arithmetic of flings and pages first, then whole scroll lists as a row and as a
 * column, and last the track bar that shows the current page. The list tests are written once, in
 * distances along the direction of scrolling, and the fixture turns these into points and signs
 * for either direction. Swipes have an exact length in time, because that decides between a drag
 * that stays and a fling that runs on.
 */
#include "framework/widgets/RQHScrollLayer.h"
#include "framework/widgets/RQVScrollLayer.h"
#include "framework/widgets/ScrollRules.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

TEST(ScrollRules, OnlyAQuickLongDragFlingsAndByWholeMultiples)
{
    struct Case {
        float drag;
        int milliseconds;
        std::optional<float> distance;
    };
    // A fling takes less than 300 ms but more than 0, and a drag of 30 is too short for one. The
    // distance is a whole multiple of the drag: 67 and 100 ms both give twice 60, and 299 ms still
    // counts as a fling but runs on by 0.
    for (const Case& c : {Case{60, 100, 120}, {-60, 67, -120}, {60, 299, 0}, {60, 300}, {60, 0}, {30, 100}}) {
        const bool flings = isFling(c.drag, c.milliseconds);
        EXPECT_EQ(flings ? std::optional(flingDistance(c.drag, c.milliseconds)) : std::nullopt, c.distance)
            << c.milliseconds;
    }
}

TEST(ScrollRules, ASliverGetsNoPage)
{
    // The 4 left over beyond two pages are dropped, while 6 are enough for a third page.
    EXPECT_EQ(pageCountFor(204, 100), 2);
    EXPECT_EQ(pageCountFor(206, 100), 3);
    // A window without length gives no pages instead of a division by zero.
    EXPECT_EQ(pageCountFor(100, 0), 0);
}

// Every case runs on a row and on a column: ten squares of 100 behind a window three squares long.
class ScrollList : public WidgetTest, public testing::WithParamInterface<bool> {
protected:
    ScrollList() { m_list->setOnScrollStoped(note("stopped")); }

    /// A point at a distance from the window's start, on the line of the items.
    static Vec2 at(float distance) { return isRow() ? Vec2(200 + distance, 500) : Vec2(350, 650 - distance); }
    static bool isRow() { return GetParam(); }
    static Rect listWindow() { return {200, 350, 300, 300}; }

    void fill(const RQScrollLayout& layout = {})
    {
        // Lazy sprites need a picture to show before their own is loaded.
        writePicture(RQSprite::kPlaceholderFile, 2, 2);
        RQScrollItem::List items;
        for (int i = 0; i < 10; ++i) {
            RQSprite* sprite = layout.lazy ? RQSprite::spriteWithoutLoad(kSquare) : RQSprite::create(kSquare);
            // The window's centre is right across the direction of scrolling in both cases; the
            // list works out the place along it.
            sprite->setPosition({350, 500});
            items.emplace_back(RQScrollItem::create(sprite, 100, 100));
        }
        m_list->initWithItems(items, listWindow(), layout);
        show(m_list);
        // Throws away whatever setting up the list has logged.
        heard();
    }

    // Scrolling on moves a row towards negative x but a column towards positive y, so the sign is
    // turned to make progress positive.
    float scrolled() const { return isRow() ? -m_list->getPosition().x : m_list->getPosition().y; }
    float settled() const
    {
        step(0.5f);
        return scrolled();
    }
    Node& item(int index) const { return *m_list->getItem(index)->getContentNode(); }
    static auto IsAlong(float distance) { return IsAt(at(distance).x, at(distance).y); }

    /// Scrolls on by `distance` in one step, and lifts after that long.
    static void swipe(float distance, float seconds)
    {
        touchDown(at(150));
        touchMove(at(150 - distance));
        // The touches themselves account for two frames of the time.
        step(seconds - 2 * kFrame);
        touchUp(at(150 - distance));
    }

    // The cast gives both branches a common type, as pointers to two sibling classes do not
    // convert to each other.
    RQScrollLayer* m_list = isRow() ? static_cast<RQScrollLayer*>(RQHScrollLayer::create()) : RQVScrollLayer::create();
};

INSTANTIATE_TEST_SUITE_P(, ScrollList, testing::Bool(), [](const auto& test) { return test.param ? "Row" : "Column"; });

TEST_P(ScrollList, ItemsLineUpWithTheirGapsAndAreClippedToTheWindow)
{
    fill({.spacing = 20, .offset = 10});
    // Item 1 begins after the offset and one step, 10 + 100 + 20 = 130, so its centre is at 180.
    // The gap before it, 110 to 130, shows the background.
    EXPECT_THAT(item(1).getBoundingBox().center(), IsAlong(180));
    EXPECT_THAT(pixelAt(at(120)), IsColor(Paint::kBlack));
    EXPECT_THAT(pixelAt(at(295)), IsColor(Paint::kWhite));
    EXPECT_THAT(pixelAt(at(305)), IsColor(Paint::kBlack));

    m_list->setScrollFirstLastSpace(0, 5);
    m_list->showLast();
    // The length of 1200 equals ten steps of 120; the window's 300 are taken off and the extra 5
    // at the end added.
    EXPECT_EQ(scrolled(), 1200 - 300 + 5);
}

TEST_P(ScrollList, ASlowDragStaysWhereItIsLeftAndAFlingRunsOn)
{
    fill();
    // Half a second is too slow for a fling, so the list reports its stop as soon as the finger
    // lifts.
    swipe(60, 0.5f);
    EXPECT_EQ(heard(), Heard{"stopped"});
    EXPECT_EQ(settled(), 60);

    swipe(60, 5 * kFrame);
    EXPECT_EQ(heard(), Heard{});
    // 60 from the first drag, 60 from the second and a run of twice 60 after it; the stop is
    // reported when that run is over.
    EXPECT_EQ(settled(), 60 + 60 + 120);
    EXPECT_EQ(heard(), Heard{"stopped"});
}

TEST_P(ScrollList, ItStretchesPastItsStartAndSpringsBack)
{
    fill();
    touchDown(at(50));
    touchMove(at(100));
    touchMove(at(150));
    // Dragged 100 backwards from its start, the list gives way by only 75.
    EXPECT_EQ(scrolled(), -75);
    // Holding still for this long keeps the release from counting as a fling.
    step(0.5f);
    touchUp(at(150));
    step(0.2f);
    EXPECT_EQ(scrolled(), 0);
}

TEST_P(ScrollList, AFlingPastTheEndOvershootsUnlessTheListIsLimited)
{
    fill();
    for (const bool limited : {false, true}) {
        m_list->showPage(0, false, false);
        m_list->setLimitScroll(limited);
        swipe(400, 3 * kFrame);
        float furthest = 0;
        for (int frame = 0; frame < 30; ++frame, step())
            furthest = std::max(furthest, scrolled());
        // Ten items of 100 less the window give an end of 700. The overshoot stops at 50 beyond
        // it, and a limited list does not pass the end at all.
        EXPECT_NEAR(furthest, limited ? 700 : 750, 5);
        EXPECT_EQ(scrolled(), 700);
    }
}

TEST_P(ScrollList, APausedListIgnoresDragsUntilAMomentAfterItResumes)
{
    fill();
    m_list->pauseScroll();
    m_list->resumeScroll();
    // This swipe begins right after resuming and is lost; by the next one half a second has
    // passed.
    swipe(60, 0.5f);
    EXPECT_EQ(scrolled(), 0);
    swipe(60, 0.5f);
    EXPECT_EQ(scrolled(), 60);
}

TEST_P(ScrollList, PagesTurnForADragOfMoreThanAHundredAndDriveTheTrackBar)
{
    fill();
    RQTrackBar* bar = show(RQTrackBar::create());
    std::vector<int> turns;
    m_list->setPageMode(true);
    m_list->setPageChangedTrackbar(bar);
    // Stores each turn as a pair with the old page first, the reverse of the order in which the
    // callback receives them.
    m_list->setOnPageChange([&](Node*, int page, int previous) { turns.insert(turns.end(), {previous, page}); });

    // Exactly 100 is not enough and the page slides back; 101 turns it by a full window of 300, to
    // item 3.
    swipe(100, 0.5f);
    EXPECT_EQ(settled(), 0);
    swipe(101, 0.5f);
    EXPECT_EQ(settled(), 300);
    EXPECT_EQ(m_list->getCurrentPageFirstItem(), m_list->getItem(3));
    EXPECT_EQ(bar->getSelectedIndex(), 1);

    // Ten items fill four pages, so 99 is held to page 3, and the next page after the last is page
    // 0 again.
    m_list->showPage(99);
    m_list->setIsPageScrollAni(false);
    m_list->showNextPage();
    EXPECT_EQ(settled(), 0);
    EXPECT_THAT(turns, testing::ElementsAre(0, 1, 1, 3, 3, 0));
}

TEST_P(ScrollList, ALazyListLoadsAndShowsOnlyThePagesNearby)
{
    fill({.lazy = true});
    const auto itemsWhere = [this](auto test) {
        std::string found;
        for (int i = 0; i < 10; ++i)
            found += test(static_cast<RQSprite&>(item(i))) ? std::to_string(i) : "";
        return found;
    };
    // Page 0 shows items 0 to 2, and the page after it is loaded ahead.
    EXPECT_EQ(itemsWhere(std::mem_fn(&RQSprite::isSpriteLoaded)), "012345");
    m_list->showPage(2);
    // Page 2 holds items 6 to 8; its neighbours on both sides, from 3 to 9, are visible too.
    EXPECT_EQ(itemsWhere(std::mem_fn(&RQSprite::isVisible)), "3456789");
    m_list->showPageAndHideOther(1);
    EXPECT_EQ(itemsWhere(std::mem_fn(&RQSprite::isVisible)), "345");
}

TEST_P(ScrollList, OnlyATapInsideTheWindowClicksAnItem)
{
    std::vector<int> clicked;
    fill({.clickAble = true});
    m_list->setOnItemClick([&](Node* node, RQTouchEvent*) { clicked.push_back(m_list->getItemIndex(node)); });
    // Scrolls by 50 without clicking anything. Window distance 290 is then 340 in the list, which
    // is item 3; the same item reaches under 310, but that point is outside the window.
    swipe(50, 0.5f);
    tap(at(290));
    tap(at(310));
    EXPECT_THAT(clicked, testing::ElementsAre(3));
}

TEST_P(ScrollList, ALayerItemCanAnswerAllOverItsSlot)
{
    RQLayer* entry = RQLayer::create();
    // Far away from the window, so that a hit can only come from the item's slot, 0 to 100, and
    // not from where the layer was placed.
    entry->setPosition({-900, 900});
    m_list->initWithItems({RQScrollItem::create(entry, 100, 100)}, listWindow(),
                          {.clickAble = true, .itemTouchRects = true});
    m_list->setOnItemClick(note("item"));
    // Taps may also end in a report of a stop, which would mix with the item's notes.
    m_list->setOnScrollStoped({});
    show(m_list);
    tap(at(110));
    EXPECT_EQ(heard(), Heard{});
    tap(at(90));
    EXPECT_EQ(heard(), Heard{"item"});
}

TEST_P(ScrollList, RemovingAndInsertingRenumberAndSlideTheLaterItems)
{
    fill();
    m_list->setOnScrollStoped({});
    Node* fourth = &item(3);
    m_list->removeItem(2, 0.2f, true, note("removed"));
    step(0.3f);
    // The tag follows the index, so the former item 3 takes over number 2 and its centre at 250.
    EXPECT_EQ(fourth->getTag(), 2);
    EXPECT_THAT(fourth->getPosition(), IsAlong(250));
    // Nine items of 100 less the window of 300.
    EXPECT_EQ(m_list->getMaxPosition() - m_list->getMinPosition(), 600);

    // The square starts out in the scene; inserting it moves it into the list.
    RQSprite* newcomer = addSquare({350, 500});
    // The returned position is the place where the new item will come to rest, known before the
    // animation has run.
    EXPECT_THAT(m_list->insertItem(1, RQScrollItem::create(newcomer, 100, 100), 0.2f, note("inserted"), 0.1f),
                IsAlong(150));
    step(0.4f);
    EXPECT_EQ(newcomer->getParent(), m_list);
    EXPECT_THAT(newcomer->getPosition(), IsAlong(150));
    EXPECT_THAT(m_list->getItem(3)->getContentBase()->getSavedPosition(), IsAlong(350));
    EXPECT_EQ(heard(), (Heard{"removed", "inserted"}));
}

TEST_P(ScrollList, WhatIsOutOfRangeGivesNothingAndChangesNothing)
{
    // A list without items has no page to turn to, and asking for one must not move it.
    show(m_list)->showNextPage();
    EXPECT_EQ(settled(), 0);
    EXPECT_EQ(m_list->getCurrentPageFirstItem(), nullptr);

    fill();
    for (const int index : {-1, 10}) {
        m_list->removeItem(index);
        EXPECT_EQ(m_list->getItem(index), nullptr);
    }
    EXPECT_EQ(m_list->getItemCount(), 10);
    // An index past the end gives the furthest scroll position; the absolute value evens out the
    // sign that differs between row and column.
    EXPECT_EQ(std::abs(m_list->getItemScrollPosition(99)), 700);
}

TEST_P(ScrollList, ItsOwnChildrenCanBeItsItemsInFrontOfAPinnedBackground)
{
    m_list->setContentSize(listWindow().size);
    m_list->setPosition(listWindow().origin);
    // Added out of order on purpose: the items are numbered by their place along the list, so the
    // one at 50 becomes item 0.
    for (const float distance : {450.0f, 50.0f, 250.0f})
        addSquare(at(distance) - listWindow().origin, m_list);
    Node* background = Node::create();
    m_list->getProtectedNode()->addChild(background, 0, RQScrollLayer::kPinnedBackgroundTag);
    m_list->lockLayerJsonBackground();
    m_list->initWithSubNodes(true);
    show(m_list);

    EXPECT_THAT(m_list->getItem(0)->getContentBase()->getPositionWorld(), IsAlong(50));
    // The slot is as long as the distance of 200 between the centres and as wide as the window.
    EXPECT_EQ(m_list->getItem(1)->getSlotSize(), (isRow() ? Size{200, 300} : Size{300, 200}));
    m_list->showLast();
    step();
    // The list is 500 long and scrolls by 200, which brings the last centre from 450 to 250, while
    // the background stays in the middle of the window.
    EXPECT_THAT(m_list->getItem(2)->getContentBase()->getPositionWorld(), IsAlong(250));
    EXPECT_THAT(background->convertToWorldSpace({0, 0}), IsAlong(150));
}

using TrackBar = WidgetTest;

TEST_F(TrackBar, LightsOneDotStartingWithTheSecond)
{
    RQTrackBar* bar = show(RQTrackBar::create(), {300, 300});
    // At a scale of 0.2 the dots are 20 wide, and with gaps of 10 they stand 30 apart: 270, 300
    // and 330 for three of them.
    bar->setSpriteFile(kSquare, writePicture("lit.png", 100, 100, Paint::kRed), 0.2f, 10);
    bar->setCount(1);
    // A single dot means there is nothing to choose from, so none is selected.
    EXPECT_EQ(bar->getSelectedIndex(), -1);
    bar->setCount(3);
    EXPECT_THAT(pixelAt(300, 300), IsColor(Paint::kRed));

    bar->setSelectIndex(2);
    // Index 3 is out of range for three dots and leaves the selection at 2, and the clone takes
    // over that selection.
    bar->setSelectIndex(3);
    show(bar->clone()->nodeInstance(), {300, 400});
    for (const float y : {300.0f, 400.0f}) {
        EXPECT_THAT(pixelAt(300, y), IsColor(Paint::kWhite));
        EXPECT_THAT(pixelAt(330, y), IsColor(Paint::kRed));
    }
}

TEST_F(TrackBar, ShowsEveryDotWhenTheHighlightPictureIsMissing)
{
    RQTrackBar* bar = show(RQTrackBar::create(), {300, 300});
    bar->setSpriteFile(kSquare, "missing.png", 0.2f, 10);
    bar->setCount(3);
    // Three dots of 20 and two gaps of 10 make 80. The selected dot has to stay white here instead
    // of giving way to a picture that does not exist.
    EXPECT_EQ(bar->getContentSize(), (Size{80, 20}));
    for (const float x : {270.0f, 300.0f, 330.0f})
        EXPECT_THAT(pixelAt(x, 300), IsColor(Paint::kWhite)) << x;
}

} // namespace
} // namespace vellory
