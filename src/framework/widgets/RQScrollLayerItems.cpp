// Filling a list with its items, and adding and removing them later.
#include "engine/actions/Actions.h"
#include "framework/touch/Notify.h"
#include "framework/utils/Strings.h"
#include "framework/widgets/RQScrollLayer.h"

#include <algorithm>

namespace vellory {

bool compareNodeByPositionX(const Node* a, const Node* b)
{
    return a->getPosition().x < b->getPosition().x;
}

bool compareNodeByPositionY(const Node* a, const Node* b)
{
    return a->getPosition().y < b->getPosition().y;
}

RQScrollItem* RQScrollLayer::getItem(int index) const
{
    return index >= 0 && index < getItemCount() ? m_items[index].get() : nullptr;
}

// Only stored here. prepareItem reads it while initWithItems runs, so it has to be set before
// that, and items inserted later do not receive it.
void RQScrollLayer::setSpriteItemSelectedSuffix(std::string suffix, std::string extension)
{
    m_itemSwap = {std::move(suffix), std::move(extension)};
}

void RQScrollLayer::initWithItems(RQScrollItem::List items, const Rect& scrollRect, const RQScrollLayout& layout)
{
    m_items = std::move(items);
    // Nulls go before any index is given out, so tags match positions in the list and the loop
    // below can dereference each entry.
    std::erase(m_items, nullptr);
    m_lazy = layout.lazy;
    m_spacing = std::max(layout.spacing, 0.0f);
    m_fromSubNodes = false;
    setWindow(scrollRect, layout.touchRect.value_or(scrollRect), layout.clip && !m_items.empty());
    // Each new item holds a reference to its node, so a node carried over from the previous
    // filling outlives this removal and can be added again.
    removeAllChildren();
    if (m_items.empty())
        return;

    // For a column whose window has its top at 500, an offset of 10, slots of 100 and a spacing of
    // 5, the first slot starts at 490 and the second at 385.
    float slotStart = leadingEdge(scrollRect) + itemDirection() * layout.offset;
    for (int i = 0; i < getItemCount(); ++i) {
        const RQScrollItem& item = *m_items[i];
        item.getContentNode()->setTag(i);
        // Placing comes before preparing, because prepareItem inverts the node's transform to set
        // its touch rectangle, and that depends on the final position.
        placeItem(item, slotStart);
        prepareItem(item, slotStart, layout);
        addChild(item.getContentNode());
        slotStart += itemDirection() * (slotLength(i) + m_spacing);
    }
    m_contentLength = lengthOfSlots(getItemCount(), m_spacing) * along(getScaleXY());
    startPaging();
}

// With gaps between the items, each hangs by its leading edge; without, it keeps its anchor.
void RQScrollLayer::placeItem(const RQScrollItem& item, float slotStart)
{
    Node& node = *item.getContentNode();
    const float leadingAnchor = along(Anchor::kTopLeft);
    if (m_spacing > 0)
        node.setAnchorPoint(withAlong(node.getAnchorPoint(), leadingAnchor));
    // The distance from the slot's start to the node's anchor. In a slot of 100, a middle anchor
    // gives 50 in a row and -50 in a column, where items run downwards. An item hung by its
    // leading edge gets 0.
    const float inset = along(item.getSlotSize()) * (along(node.getAnchorPoint()) - leadingAnchor);
    node.setPosition(withAlong(node.getPosition(), slotStart + inset));
}

void RQScrollLayer::prepareItem(const RQScrollItem& item, float slotStart, const RQScrollLayout& layout)
{
    RQBase& content = *item.getContentBase();
    content.saveCurrentProperties();
    shareTouchesWith(content);
    content.setClickAble(layout.clickAble);

    if (layout.effectOpacity == kOpaque && layout.effectColor == kWhite)
        content.noClickMoveEffect();
    content.setEffectOpacity(layout.effectOpacity);
    content.setEffectColor(layout.effectColor);
    if (m_itemSwap.isSet())
        content.setSelectedSpriteSuffix(m_itemSwap.suffix, m_itemSwap.extension);

    // The rectangle covers the slot along the axis and the whole touch area across it, then is
    // converted to the item's own space. In a row with a touch area 300 wide and 100 high at the
    // origin, a slot of 100 starting at 110 spans x 110 to 210 and y 0 to 100.
    if (layout.itemTouchRects && content.getRQInstanceType() == RQInstanceType::Layer) {
        const float slotEnd = slotStart + itemDirection() * along(item.getSlotSize());
        const Rect slot = Rect::spanning(withAlong(m_touchRect.origin, slotStart),
                                         withAlong(m_touchRect.at(Anchor::kTopRight), slotEnd));
        const Mat4 toItem = inverse2D(item.getContentNode()->getNodeToParentTransform());
        content.setCustomizeTouchRect(transformRect(toItem, slot), true);
    }
    if (layout.clickAble) {
        // The node can outlive the list, so the callback holds the list weakly and does nothing
        // once it is gone.
        content.setOnClick([list = WeakPtr(this)](Node* node, RQTouchEvent* event) {
            if (list)
                list->onItemClick(node, event);
        });
    }
}

// An item hears of a touch first, and passes it on so that the list can scroll.
void RQScrollLayer::shareTouchesWith(RQBase& content) const
{
    content.setTouchSwallowsTouches(false);
    // A list with priority -10 gives its items -11. A list with priority 0 leaves theirs
    // unchanged.
    if (getTouchPriority() != 0)
        content.setTouchPriority(getTouchPriority() - 1);
}

// The part of an item that has scrolled out of the window cannot be clicked.
void RQScrollLayer::onItemClick(Node* node, RQTouchEvent* event)
{
    // A click without an event has no location to test and is passed on. The touch is converted
    // because the touch area is kept in the parent's space.
    if (!event || m_touchRect.contains(toParentSpace(event->touch.location)))
        notify(m_onItemClick, node, event);
}

// Each slot reaches halfway to the neighbours on either side.
void RQScrollLayer::initWithSubNodes(bool clip)
{
    // Set before the loop, since contentStart uses it to choose between the layer's own rectangle
    // and the window.
    m_fromSubNodes = true;
    m_items.clear();
    m_firstPagePosition = getPosition();
    setWindow(getBoundingBox(), getBoundingBox(), clip);

    const Children nodes = getChildrenInOrder();
    std::optional<float> furthest;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        RQBase* content = convertToRQBase(nodes[i]);
        // Plain children are skipped and get no index, so the tags of the items stay consecutive.
        if (!content)
            continue;
        const Node& node = *nodes[i];
        const float edge = trailingEdge(node.getBoundingBox());
        // In a row that starts at 0, items covering 10 to 90 and 110 to 190 get the slots 0 to 100
        // and 100 to 190. The first slot begins at the content's start and the last ends at its
        // item's own edge.
        const float start = m_items.empty() ? contentStart() : edgeBetween(*m_items.back()->getContentNode(), node);
        const float end = i + 1 < nodes.size() ? edgeBetween(node, *nodes[i + 1]) : edge;
        const Vec2 slot = withAlong(getContentSize().toVec2(), itemDirection() * (end - start));

        shareTouchesWith(*content);
        nodes[i]->setTag(getItemCount());
        m_items.emplace_back(RQScrollItem::create(content, slot.x, slot.y));
        // The last item need not reach furthest, as a large one before it may extend beyond it.
        // The direction factor makes further mean greater on both axes: in a column with a window
        // 400 high and a lowest edge at -600, this gives 600 and, at scale 1, a content length of
        // 1000.
        furthest = std::max(furthest.value_or(itemDirection() * edge), itemDirection() * edge);
    }
    // A column's items are measured from the bottom of the window, a row's from its left.
    m_contentLength = furthest.value_or(0) * along(getScaleXY()) + (isHScrollbox() ? 0 : m_scrollRect.size.height);
    startPaging();
}

Node::Children RQScrollLayer::getChildrenInOrder() const
{
    Children nodes = getChildren();
    // Sorted by position, not by edge. A column is then reversed because y grows upwards and its
    // first item is the topmost; children at the same height therefore come out in reverse child
    // order.
    std::stable_sort(nodes.begin(), nodes.end(), isHScrollbox() ? compareNodeByPositionX : compareNodeByPositionY);
    if (!isHScrollbox())
        std::ranges::reverse(nodes);
    return nodes;
}

float RQScrollLayer::edgeBetween(const Node& before, const Node& after) const
{
    return (trailingEdge(before.getBoundingBox()) + leadingEdge(after.getBoundingBox())) / 2;
}

float RQScrollLayer::contentStart() const
{
    return leadingEdge(m_fromSubNodes ? getSelfRectInNode() : m_scrollRect);
}

Vec2 RQScrollLayer::addItem(RQScrollItem* item, float duration, ListCallback done, float wait)
{
    return insertItem(getItemCount(), item, duration, std::move(done), wait);
}

Vec2 RQScrollLayer::insertItem(int index, RQScrollItem* item, float duration, ListCallback done, float wait)
{
    if (!item)
        return {0, 0};
    // An index below zero inserts at the front, and one past the end appends.
    index = std::clamp(index, 0, getItemCount());
    // The list and the tags change at once, while the node joins the layer only after the wait and
    // the move. Until then getItem already returns the newcomer although its node may have no
    // parent.
    m_items.emplace(m_items.begin() + index, item);
    item->getContentNode()->setTag(index);
    shiftItemsFrom(index + 1, slotLength(index), duration, wait);

    const float position = insertionPosition(index);
    // The captured reference keeps the item alive through the delay. If it has been removed from
    // the list in the meantime, its node must not be added any more.
    const auto arrive = [this, position, newcomer = RefPtr(item)] {
        if (std::find(m_items.begin(), m_items.end(), newcomer) == m_items.end())
            return;
        Node* node = newcomer->getContentNode();
        if (node->getParent() != this)
            addChild(node);
        node->setPosition(withAlong(node->getPosition(), position));
        newcomer->getContentBase()->saveCurrentPosition();
    };
    finishEditAfter("scrollInsertItemKey", wait + duration, arrive, std::move(done));
    return withAlong(item->getContentNode()->getPosition(), position);
}

// The first item hugs the start of its slot and the last one the end; any other stands in the middle.
float RQScrollLayer::insertionPosition(int index) const
{
    // With a slot of 100 and content of 60, the inset is 30 for the first item, 70 for the last
    // and 50 for any other. A single item counts as the first.
    const float halfContent = along(m_items[index]->getContentBase()->getContentScaleSize()) / 2;
    const float inset = index == 0                    ? halfContent
                        : index == getItemCount() - 1 ? slotLength(index) - halfContent
                                                      : slotLength(index) / 2;
    return contentStart() + itemDirection() * (lengthOfSlots(index, 0) + inset);
}

void RQScrollLayer::removeItem(int index, float duration, bool removeNode, ListCallback done)
{
    // Holds its own reference, because the size and the node are still needed after the entry is
    // erased. With an index out of range nothing happens, and the callback is not called either.
    const RefPtr<RQScrollItem> item = getItem(index);
    if (!item)
        return;
    m_items.erase(m_items.begin() + index);
    // After the erasure, index names the item that followed. For a slot of 100 and a gap of 10 the
    // distance is -110, which moves a row's later items left and a column's up.
    shiftItemsFrom(index, -(along(item->getSlotSize()) + m_spacing), duration, 0);
    if (removeNode)
        item->getContentNode()->removeFromParent();
    finishEditAfter("scrollRemoveItemKey", duration, {}, std::move(done));
}

void RQScrollLayer::removeItem(RQScrollItem* item, float duration, bool removeNode, ListCallback done)
{
    // An item that is not found yields the index just past the end, which the overload above
    // ignores.
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    removeItem(static_cast<int>(found - m_items.begin()), duration, removeNode, std::move(done));
}

void RQScrollLayer::removeItem(Node* node, float duration, bool removeNode, ListCallback done)
{
    // The tag alone picks the item, so the node has to be one of this list's.
    removeItem(getItemIndex(node), duration, removeNode, std::move(done));
}

void RQScrollLayer::shiftItemsFrom(int index, float distance, float duration, float wait)
{
    const Vec2 shift = withAlong({0, 0}, itemDirection() * distance);
    for (; index < getItemCount(); ++index) {
        RQBase* content = m_items[index]->getContentBase();
        // Tags are renewed before the nodes move, so lookups by node are right during the
        // animation. The new resting position is saved only when the move has ended.
        content->nodeInstance()->setTag(index);
        content->nodeInstance()->runAction(
            sequence(delay(wait), moveBy(duration, shift), call([content] { content->saveCurrentPosition(); })));
    }
}

void RQScrollLayer::finishEditAfter(const char* key, float seconds, std::function<void()> step, ListCallback done)
{
    // The running number gives each edit its own key, so overlapping edits do not share one. The
    // content is measured after the step and before the callback, which therefore sees the new
    // range; if the list has become shorter, it may start to glide back into range here.
    scheduleOnce(Strings::stringAddInt(key, ++s_scheduleNo, 1), seconds, [this, step, done] {
        notify(step);
        refreshScrollContent();
        notify(done, this);
    });
}

} // namespace vellory
