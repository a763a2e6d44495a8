// The list of a category's items: their locks, the mark on the worn one, and taking one by tap or by drag.
#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "content/tables/TextConfig.h"
#include "engine/actions/Actions.h"
#include "framework/utils/Time.h"
#include "framework/widgets/RQSprite.h"
#include "framework/widgets/RQVScrollLayer.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"
#include "shop/dressing/DressLayer.h"

#include <fmt/format.h>

namespace vellory {

namespace {

constexpr const char* kBadgeName = "badge";
constexpr float kListMargin = 30;
constexpr float kItemGap = 50;
constexpr float kDemoWait = 0.3f;
constexpr int kTipZ = 1;
constexpr int kDraggedZ = 10;
/// An item that is let go further than this from where it was lifted is put on.
constexpr float kDropDistance = 150;
constexpr float kFlightSeconds = 0.5f;

/// The copy that has been dragged out of an icon, until it is put on or is back in its place.
RQSprite* copyOf(const Node& icon)
{
    // The pointer is weak, so once the copy has been removed this gives null and the icon can be
    // lifted again.
    return icon.getUserData<WeakPtr<RQSprite>>();
}

void addBadge(RQSprite& icon)
{
    RQSprite* badge = XNUtils::sprite("button/notHave.png");
    badge->setName(kBadgeName);
    badge->setAnchorPoint(Anchor::kBottom);
    badge->setScale(0.8f);
    // The bounding box is in the cell's coordinates, the badge in the icon's. With the lower edge
    // of an unscaled icon at 35, the badge sits at 10 - 35 = -25, which is 10 above the cell's
    // floor.
    badge->setPosition({icon.getContentSize().width / 2, 10 - icon.getBoundingBox().minY()});
    icon.addChild(badge);
}

} // namespace

DressLayer::ItemState DressLayer::stateOf(const RQSprite& icon)
{
    // The tag is a float, which holds these whole numbers exactly. It is a state only once
    // refreshCategoryItems() has set it.
    return static_cast<ItemState>(static_cast<int>(icon.getUserTag()));
}

RQSprite* DressLayer::getItemIcon(int item) const
{
    // Items count from 1 and cells from 0, so item 3 is in cell 2. Item 0, nothing worn, asks for
    // index -1, which the list has to answer with null.
    const RQScrollItem* cell = m_itemList->getItem(item - 1);
    return cell ? static_cast<RQSprite*>(cell->getContentNode()->getChildByTag(item)) : nullptr;
}

// `category` must already be m_currentCategory: the cells are built from the argument, but the two
// calls at the end read the member.
void DressLayer::showCategoryItems(const std::string& category)
{
    if (!m_model)
        return;
    RQScrollItem::List cells;
    for (int item = 1; item <= m_model->getItemsCount(category); ++item) {
        RQSprite* cell = createItemCell(category, item);
        cells.emplace_back(RQScrollItem::create(cell, cell->getContentSize()));
    }

    const Size drawer = m_drawer->getContentSize();
    const Rect window{0, kListMargin, drawer.width, drawer.height - 2 * kListMargin};
    m_itemList->initWithItems(std::move(cells), window, {.spacing = kItemGap});
    showScrollMenuDemo(m_itemList, kDemoWait,
                       fmt::format("game{}_dress_{}", static_cast<int>(getGameNumber()), category));
    // Comes before the worn mark, which goes only on an icon whose tag already says that it is
    // wearable.
    refreshCategoryItems();
    selctedCategoryItem();
}

RQSprite* DressLayer::createItemCell(const std::string& category, int item)
{
    RQSprite* cell = XNUtils::sprite("game/p002_dress/deposit_icon/icon_bottom.png");
    cell->setCascadeOpacityEnabled(true);
    cell->setPositionX(m_drawer->getContentSize().width / 2);

    RQSprite* icon = XNUtils::sprite(Clothes::iconPath(category, item));
    icon->setPosition(cell->getContentSize().center());
    icon->setUserString(category);
    icon->saveCurrentProperties();
    makeDraggable(*icon);
    // The icon's tag is the item's number and its user string the category; a tap or a drop passes
    // both to changeDressUp().
    cell->addChild(icon, 0, item);
    return cell;
}

void DressLayer::refreshCategoryItems()
{
    for (int item = 1; item <= m_itemList->getItemCount(); ++item) {
        const Clothes* row = Clothes::find(m_currentCategory, item);
        // An item without a row counts as free. Only gifts and achievements can be locked, so the
        // profile is asked about those alone.
        const std::string mode = row ? row->unlockMode : Clothes::kFree;
        const bool locked = (mode == Clothes::kGift || mode == Clothes::kAchieve) &&
                            !UserInfo::getInstance()->isDressItemEarned(m_currentCategory, item);
        RQSprite& icon = *getItemIcon(item);
        icon.setUserTag(!locked ? kWearable : mode == Clothes::kGift ? kUnearnedGift : kUnearnedAchievement);
        refreshItemState(icon);
    }
}

// The badge is also the memory of the last pass: a wearable icon that still carries one has just
// been earned, so it loses the badge and sparkles. An icon that was wearable from the start has
// none and stays quiet.
void DressLayer::refreshItemState(RQSprite& icon)
{
    Node* badge = icon.getChildByName(kBadgeName);
    if (stateOf(icon) != kWearable) {
        if (!badge)
            addBadge(icon);
    } else if (badge) {
        badge->removeFromParent();
        XNUtils::playParticle("particles/getnew.plist", &icon);
        // Several items may unlock in one pass; each sparkles, but the limiter keeps the sound
        // from piling up.
        if (Time::canClick("getnew", 1000))
            Common::sound.play("P002:2001");
    }
}

void DressLayer::selctedCategoryItem()
{
    if (Node* mark = std::exchange(m_wornMark, {}))
        mark->removeFromParent();
    RQSprite* icon = getItemIcon(m_model->getItem(m_currentCategory));
    if (!icon || stateOf(*icon) != kWearable)
        return;
    m_wornMark = XNUtils::sprite("game/p002_dress/UI/select.png");
    // The mark joins the icon's own cell, so the icon's position holds for it too and it scrolls
    // along with the list.
    m_wornMark->setPosition(icon->getPosition());
    icon->getParent()->addChild(m_wornMark);
}

void DressLayer::clickedDressItemIcon(RQSprite& icon)
{
    if (stateOf(icon) == kWearable)
        changeDressUp(icon.getUserString(), icon.getTag());
    else
        showTipMessage(stateOf(icon) == kUnearnedGift);
}

void DressLayer::showTipMessage(bool gift)
{
    // Tips are limited, because repeated taps and drags on locked items would stack their panels.
    if (!Time::canClick("show_tip_msg", 2500))
        return;
    RQSprite* panel = XNUtils::sprite("game/p002_dress/UI/hint_big.png");
    panel->setPosition(getWinSize().center());
    panel->setScale(TO_SCALE_WIDTH);
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(0);
    addChild(panel, kTipZ);

    Label* text =
        Label::createWithSystemFont(TextConfig::textOf(gift ? "get_gift" : "get_achieve"), "MarkerFelt-Thin", 30);
    styleLabel(text, {.english = 40, .chinese = 30, .scale = 1});
    text->setPosition(panel->getContentSize().center());
    panel->addChild(text);

    Common::sound.play("Common:popup");
    panel->runAction(sequence(fadeIn(0.1f), delay(2), fadeOut(0.1f), removeSelf()));
}

// The icon itself never moves, and shares its touch with the list: up and down scrolls, leftwards lifts a copy.
void DressLayer::makeDraggable(RQSprite& icon)
{
    icon.setTouchSwallowsTouches(false);
    // Refuses a new touch while a copy is out, and wherever the icon has scrolled out of the
    // list's window.
    icon.setOnTouchAble([this, &icon](Node*, RQTouchEvent* event) {
        return !copyOf(icon) && m_itemList->containsTouchLocation(event->touch);
    });
    icon.setOnWillMoveTo([this, &icon](Node*, RQTouchEvent* event) {
        dragItem(icon, *event);
        return false;
    });
    icon.setOnTouchEnded([this, &icon](Node*, RQTouchEvent* event) {
        if (RQSprite* copy = copyOf(icon))
            dropItem(icon, *copy);
        else if (event->isClick())
            clickedDressItemIcon(icon);
    });
}

void DressLayer::dragItem(RQSprite& icon, const RQTouchEvent& event)
{
    const Vec2 finger = convertToNodeSpace(event.touch.location);
    if (RQSprite* copy = copyOf(icon))
        return copy->setPosition(finger);
    if (!event.isDragOutLeft(20, 50, 10))
        return;
    if (stateOf(icon) == kWearable)
        return liftItem(icon, finger);
    // A locked item cannot be lifted. The touch ends here, so that further moves do not come back
    // to this point, and the tip appears instead.
    icon.endThisTouch(event.touch);
    clickedDressItemIcon(icon);
}

void DressLayer::liftItem(RQSprite& icon, Vec2 finger)
{
    // The list stands still until `land` in dropItem() resumes it, so both ways of dropping a copy
    // end there.
    m_itemList->pauseScroll();
    m_itemList->stopAllActions();

    auto* copy = static_cast<RQSprite*>(icon.cloneToNode(this, kDraggedZ));
    copy->defaultClickMoveEffect();
    copy->setIsSelected(true);
    copy->setPosition(finger);
    // Saved after the move to the finger, so the saved position is the point of lifting, from
    // which dropItem() measures and to which the copy flies back.
    copy->saveCurrentProperties();
    icon.setUserData(WeakPtr(copy));
}

void DressLayer::dropItem(RQSprite& icon, RQSprite& copy)
{
    const auto land = [this](Node* landed) {
        landed->removeFromParent();
        m_itemList->resumeScroll();
        m_itemList->updateScrollPosition();
    };
    // Lifted at (800, 300) and let go at (710, 420), the copy is 150 away and flies back; at (700,
    // 420) it is about 156 away and the item is put on. Until a returning copy lands, its icon
    // takes no touch.
    if (glm::distance(copy.getPosition(), copy.getSavedPosition()) <= kDropDistance)
        return XNUtils::restoreNodeToSavedProperty(&copy, land, kFlightSeconds);

    // She wears it when it lands, even if a snapshot has hidden the drawer meanwhile.
    const auto putOn = [this, category = icon.getUserString(), item = icon.getTag()] { changeDressUp(category, item); };
    // Frees the icon at once. The flight no longer needs it: `putOn` holds its own category and
    // number, so the list may even be rebuilt meanwhile.
    icon.setUserData({});
    // `land` comes last, as it removes the very node that runs this sequence.
    copy.runAction(sequence(spawn(moveTo(kFlightSeconds, getWinSize().center()), fadeOut(kFlightSeconds)), call(putOn),
                            call(land)));
}

} // namespace vellory
