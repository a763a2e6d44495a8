// A list's pages: which items are on each, turning them, and loading their pictures.
#include "framework/touch/Notify.h"
#include "framework/widgets/RQScrollLayer.h"
#include "framework/widgets/ScrollRules.h"

#include <algorithm>

namespace vellory {

namespace {
// The comparison is strict on both sides, so a drag of exactly 100 either way keeps the current
// page.
constexpr float kPageTurningDrag = 100;
}

void RQScrollLayer::startPaging()
{
    // The page shown and the page last reported start out equal, so showing page 0 first sends no
    // page change. Clearing the flag lets `loadFirstPageOnce` act again.
    m_pageCount = pageCountFor(m_contentLength, along(m_scrollRect.size));
    m_page = m_reportedPage = 0;
    m_firstPageLoaded = false;
}

float RQScrollLayer::lastPage() const
{
    // With no pages at all this gives 0 rather than -1.
    return std::max(m_pageCount - 1, 0.0f);
}

void RQScrollLayer::setIsPageScrollAni(bool animates)
{
    m_animates = animates;
    storeMoveAble(animates);
}

void RQScrollLayer::setPageChangedTrackbar(RQTrackBar* trackBar)
{
    // The count has to go in before the index: `setCount` selects a dot of its own, and
    // `setSelectIndex` refuses an index beyond the count.
    m_trackBar = trackBar;
    if (!trackBar)
        return;
    trackBar->setCount(static_cast<int>(m_pageCount));
    trackBar->setSelectIndex(static_cast<int>(m_page));
    trackBar->setVisible(m_pageCount > 1);
}

float RQScrollLayer::getCurrentPage() const
{
    return m_pageMode ? m_page : getPageFromPosition(along(getPosition()));
}

float RQScrollLayer::getPageFromPosition(float position) const
{
    // The result can be a fraction: 600 scrolled through a window of 400 is page 1.5. Only the
    // upper end is clamped, so a list pulled back before its first page gives a negative value.
    const float window = along(m_scrollRect.size);
    const float scrolled = itemDirection() * (along(m_firstPagePosition) - position);
    return window > 0 ? std::min(scrolled / window, lastPage()) : 0;
}

// A page starts with the first item that lies more than half within it, the gaps left out of account.
RQScrollLayer::PageItems RQScrollLayer::getPageItems(float page) const
{
    const float window = along(m_scrollRect.size);
    const float scale = along(getScaleXY());
    const float origin = itemDirection() * along(m_firstPagePosition);

    PageItems found{.last = getItemCount() - 1, .firstPosition = window * page - origin};
    float withGaps = 0;
    float withoutGaps = 0;
    // With a window of 100 and three or more items of 40 without gaps, page 0 takes items 0 to 2.
    // Item 2 lies exactly half past the edge, which is not enough to start page 1, so that page
    // starts with item 3 at 120. If no item qualifies, the position stays the page's plain offset.
    for (int i = 0; i < getItemCount(); ++i) {
        const float length = slotLength(i) * scale;
        withoutGaps += length;
        if (found.first < 0 && withoutGaps - window * page > length / 2) {
            found.first = i;
            found.firstPosition = withGaps - origin;
        }
        withGaps += length + m_spacing * scale;
        // The 1 taken off lets items that fall just short of filling the window still end the
        // page, rather than pulling in one more.
        if (withGaps >= window * (page + 1) - 1) {
            found.last = i;
            break;
        }
    }
    return found;
}

RQScrollItem* RQScrollLayer::getCurrentPageFirstItem() const
{
    return getItem(getPageItems(getCurrentPage()).first);
}

void RQScrollLayer::turnPageAfter(float drag)
{
    // After the sign change a positive value means towards later items, whichever way the list
    // runs.
    const float onwards = -itemDirection() * drag;
    if (onwards > kPageTurningDrag)
        showNextPage();
    else if (onwards < -kPageTurningDrag)
        showPrevPage();
    else
        showCurrPage();
}

void RQScrollLayer::showPage(float page, bool lazyAsync, bool animate)
{
    // Past either end, an animated list stays on its end page, while one without animation wraps
    // round. With 3 pages, page 3 becomes 2 in the first case and 0 in the second.
    if (page < 0)
        page = m_animates ? 0 : lastPage();
    else if (page >= m_pageCount)
        page = m_animates ? lastPage() : 0;
    m_page = page;
    if (m_lazy)
        lazyLoadPage(page, lazyAsync);

    const float position = -itemDirection() * getPageItems(page).firstPosition;
    if (m_animates && animate) {
        glideTo(position, kGlideSeconds);
    } else {
        // A jump has no glide whose end could be awaited, so the stop event is sent here.
        jumpTo(position);
        doEventScrollStoped(this);
    }
    m_firstPageLoaded = true;
    reportPage();
}

void RQScrollLayer::reportPage()
{
    // The reported page is updated before the listener runs, so a listener that turns the page
    // again is compared with the new page, not the old one.
    const float previous = std::exchange(m_reportedPage, m_page);
    if (previous == m_page)
        return;
    if (m_trackBar)
        m_trackBar->setSelectIndex(static_cast<int>(m_page));
    notify(m_onPageChange, this, static_cast<int>(m_page), static_cast<int>(previous));
}

void RQScrollLayer::loadFirstPageOnce(bool lazyAsync, bool animate)
{
    if (!m_firstPageLoaded)
        showPage(m_page, lazyAsync, animate);
}

void RQScrollLayer::showPageAndHideOther(float page)
{
    showPage(page, m_lazy, false);
    // Uses `m_page` and not the argument, which `showPage` may have clamped or wrapped.
    const PageItems shown = getPageItems(m_page);
    for (int i = 0; i < getItemCount(); ++i)
        if (!shown.contains(i))
            m_items[i]->getContentNode()->setVisible(false);
}

void RQScrollLayer::lazyLoadPage(float page, bool async)
{
    // The range runs from the previous page's first item to the next page's last, cut off at both
    // ends of the list. On page 0 it covers pages 0 and 1.
    const PageItems near{.first = getPageItems(std::max(page - 1, 0.0f)).first,
                         .last = getPageItems(std::min(page + 1, lastPage())).last};
    // Items outside the range are only hidden; their pictures are not unloaded here.
    for (int i = 0; i < getItemCount(); ++i) {
        if (near.contains(i))
            m_items[i]->getContentBase()->loadSpriteTexture(async);
        m_items[i]->getContentNode()->setVisible(near.contains(i));
    }
}

} // namespace vellory
