/*
 * Runs the sliding list of decorations, from building it to buying and placing a piece. Building
 * also restores each piece in the room, so the room is decorated by the time the list exists. A
 * chosen piece goes either straight to changeItem or, if it still costs stars, through a question
 * to buy, which pays, marks it as earned and then places it. Opening and closing pass through
 * setOpen, which slides the panel and makes the people, the popup menu and the more-games button
 * give way or return. Pieces are numbered from 1, and the list holds them in that order.
 */
#include "shop/hub/DecorationMenu.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/MainItems.h"
#include "engine/app/Director.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVPopupMenu.h"
#include "framework/widgets/RQSprite.h"
#include "framework/widgets/RQVScrollLayer.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/LabelStyle.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/Decorations.h"
#include "shop/hub/RoomScroll.h"
#include "shop/hub/ShopPeople.h"
#include "shop/hub/ShopStage.h"
#include "shop/hub/StarCounter.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr std::string_view kOpenedOnceKey = "new501";
constexpr float kButtonInset = 15;
/// The button stands this much higher while the host's more-games button has the corner.
constexpr Vec2 kMoreGamesRoom{0, 230};
constexpr float kPanelClearance = 24;
constexpr float kListMargin = 30;
constexpr float kIconSpacing = 50;
constexpr Color3 kPriceColor{243, 16, 123};
constexpr int kSparkleZ = 1000;

Label* addPrice(Node& icon, int price, Color3 color, float right)
{
    Label* label = Label::createWithSystemFont(std::to_string(price), "MarkerFelt-Thin", 25);
    styleLabel(label, {.english = 35, .chinese = 25, .scale = 1});
    label->setTextColor(withAlpha(color));
    label->setAnchorPoint(Anchor::kRight);
    label->setPosition({right, 0});
    icon.addChild(label);
    return label;
}

// Shows the price to pay with a star to its right, and the full price struck out on the left when
// the two differ. A piece of 200 that now costs 150 shows both numbers; at 200 the plate carries
// just the one.
void addPriceTag(Node& icon, int price, int fullPrice)
{
    const float middle = icon.getContentSize().width / 2;
    RQSprite* plate = XNUtils::sprite(shop::uiPicture("price_plate"));
    plate->setPosition({middle, 0});
    icon.addChild(plate);

    RQSprite* star = XNUtils::sprite(shop::uiPicture("star"));
    star->setAnchorPoint(Anchor::kLeft);
    star->setScale(0.6f);
    star->setPosition({middle + 5, 0});
    icon.addChild(star);

    const Label* toPay = addPrice(icon, price, kPriceColor, middle - 5);
    if (price == fullPrice)
        return;
    // Placed from the left edge of the first price, so the gap holds however many digits that has.
    Label* crossedOut = addPrice(icon, fullPrice, kWhite, toPay->getBoundingBox().minX() - 5);
    crossedOut->enableOutline(withAlpha(kPriceColor), 2);
    RQSprite* line = XNUtils::sprite("game/p002_dress/dress_result/line.png");
    line->setScale(0.4f);
    line->setPosition(crossedOut->getBoundingBox().center());
    icon.addChild(line);
}

// Any answer but "NO" counts as consent, so the refusal notice with its single button also runs
// its callback.
void ask(std::string_view picture, int buttonCount, int number, std::function<void()> onYes)
{
    XNUtils::showAlert(shop::uiPicture(picture), buttonCount, number, [onYes](int, std::string_view answer) {
        if (answer != "NO")
            onYes();
    });
}

} // namespace

void DecorationMenu::initItemsUI()
{
    // The panel comes first because buildList sizes the list and centres the icons by it; the
    // placing needs both panel and button.
    m_panel = XNUtils::sprite(shop::uiPicture("menu"));
    m_button = XNUtils::sprite(shop::uiPicture("icon"));
    m_button->setOnClick([this] { itemsMenuClicked(); });
    buildList();
    placeButtonAndPanel();
}

void DecorationMenu::buildList()
{
    RQScrollItem::List items;
    for (int number = 1; number <= MainItems::kCount; ++number) {
        restoreDecoration(*m_scene.getDocument(), *MainItems::find(number));
        RQSprite* icon = createIcon(number);
        items.emplace_back(RQScrollItem::create(icon, icon->getContentSize()));
    }

    const Size panel = m_panel->getContentSize();
    m_list = RQVScrollLayer::create();
    m_panel->addChild(m_list);
    // The list leaves the margin free at both ends: a panel 600 high gives a list 540 high that
    // starts at 30.
    m_list->initWithItems(std::move(items), {0, kListMargin, panel.width, panel.height - 2 * kListMargin},
                          {.effectColor = kGray, .spacing = kIconSpacing});
    PBase::showScrollMenuDemo(m_list, 0, "main_items");
}

RQSprite* DecorationMenu::createIcon(int number)
{
    const MainItems& piece = *MainItems::find(number);
    RQSprite* icon = XNUtils::sprite(iconPicture(piece));
    icon->setUserTag(static_cast<float>(number));
    icon->setPositionX(m_panel->getContentSize().width / 2);
    if (const int price = priceToPay(piece); price > 0)
        addPriceTag(*icon, price, piece.price);

    // An icon scrolled out of the list's window takes no touch. The list is created after the
    // icons, which works because m_list is read when the touch comes.
    icon->setOnTouchAble([this](Node*, RQTouchEvent* event) { return m_list->containsTouchLocation(event->touch); });
    icon->setOnWillMoveTo([this, icon, number](Node*, RQTouchEvent* event) {
        // Pulling an icon out to the left chooses it just as a tap does. The click mark is cleared
        // before the touch is ended, so that the end handler does not choose it a second time.
        if (event->isDragOutLeft(20, 50, 10)) {
            event->setIsClick(false);
            icon->endThisTouch(event->touch);
            clickedMenuItem(number);
        }
        return false;
    });
    icon->setOnTouchEnded([this, number](Node*, RQTouchEvent* event) {
        if (event->isClick())
            clickedMenuItem(number);
    });
    return icon;
}

void DecorationMenu::placeButtonAndPanel()
{
    const Rect& screen = m_scene.getVisibleRect();
    m_button->setAnchorPoint(Anchor::kBottomRight);
    m_button->setPosition(screen.at(Anchor::kBottomRight) + Vec2(-kButtonInset, kButtonInset));
    m_scene.getBottomOverlay()->addChild(m_button, shop::kControlZ);

    const float bottom = m_button->getBoundingBox().maxY();
    const float top = screen.maxY() - Common::getAdsSize().height;
    m_panel->setAnchorPoint(Anchor::kRight);
    // Shrinks the panel if it would not fit between the button and the ads. With bottom 120, top
    // 900 and a panel 1000 high, the limit is (900 - 120 - 24) / 1000 = 0.756.
    m_panel->setScale(std::min(TO_SCALE_WIDTH, (top - bottom - kPanelClearance) / m_panel->getContentSize().height));
    m_panel->setPosition({screen.maxX(), (bottom + top) / 2});
    // The open position is saved before the panel is moved off the right edge; setOpen measures
    // both of its targets from it.
    m_panel->saveCurrentProperties();
    m_panel->setPositionX(screen.maxX() + m_panel->getContentSize().width);
    m_scene.getBottomOverlay()->addChild(m_panel, shop::kControlZ);

    // Raised only after the panel has been measured against the lower place, and saved after that,
    // so the saved position includes the raise.
    if (CommonWithNewFunction::isShowBigMoreGameButton())
        m_button->setPosition(m_button->getPosition() + kMoreGamesRoom);
    m_button->saveCurrentProperties();
}

void DecorationMenu::beckon()
{
    constexpr int kPulseTag = 2;
    if (Settings::getInstance().getBool(kOpenedOnceKey))
        return;
    // Removes an earlier pulse, so repeated calls do not stack them.
    m_button->stopActionByTag(kPulseTag);
    m_button->runAction(pulse(1.1f, 1, 0.5f), kPulseTag);
}

void DecorationMenu::itemsMenuClicked()
{
    // Guards closeItemsMenu too, which comes through here. A direct setOpen skips this guard, the
    // sound and the note that the menu has been opened.
    if (!RQUtils::canClick("001_items_menu", 500))
        return;
    Settings::getInstance().save(kOpenedOnceKey, true);
    Common::sound.play("Common:menu");
    setOpen(!m_open);
}

void DecorationMenu::closeItemsMenu()
{
    if (m_open)
        itemsMenuClicked();
}

void DecorationMenu::setOpen(bool open)
{
    // Stores the new state and leaves if it was the old one already, so the moves and the hiding
    // do not run twice.
    if (std::exchange(m_open, open) == open)
        return;
    makeWayForMenu(open);
    // The panel hangs by its right edge, so closing shifts it by its scaled width, just past the
    // screen.
    const Vec2 offset(open ? 0 : m_panel->getContentScaleSize().width, 0);
    m_panel->stopAllActions();
    m_panel->runAction(moveTo(0.15f, m_panel->getSavedPosition() + offset));
}

void DecorationMenu::makeWayForMenu(bool open)
{
    m_people.setVisible(!open);
    // Whatever else was bringing the popup menu back, such as a dialog's closing, would undo the fade; the closing
    // menu brings it back in its stead.
    QVPopupMenu& popupMenu = *m_scene.getPopupMenu();
    popupMenu.stopAllActions();
    if (!open)
        popupMenu.setVisible(true);
    shop::fadeControl(popupMenu, !open, 0.3f);
    if (!CommonWithNewFunction::isShowBigMoreGameButton())
        return;
    // The more-games button is hidden while the menu is open, so this one drops 230 into the free
    // corner and returns to its raised place on closing.
    m_button->runAction(moveTo(0.3f, m_button->getSavedPosition() - (open ? kMoreGamesRoom : Vec2(0, 0))));
    if (open)
        CommonWithNewFunction::hideBigMoreGameButton();
    else
        CommonWithNewFunction::resumeshowBigMoreGameButton();
}

void DecorationMenu::clickedMenuItem(int number)
{
    // The price is worked out at each tap, so a piece that has been earned, or that the skill has
    // made free, is placed without a question.
    if (priceToPay(*MainItems::find(number)) > 0)
        return ask("text01", 2, number, [this, number] { buy(number); });
    changeItem(number);
    Director::getInstance().purgeCachedData();
}

void DecorationMenu::buy(int number)
{
    const MainItems& piece = *MainItems::find(number);
    UserInfo& profile = *UserInfo::getInstance();
    // The price is taken as a negative sum of stars. When addStars returns false, nothing is
    // marked or placed, and a notice follows half a second later whose answer closes the menu.
    if (!profile.addStars(-priceToPay(piece))) {
        // Whatever the scene had under way is called off.
        m_scene.stopAllActions();
        m_scene.scheduleOnce("refusal", 0.5f,
                             [this, number] { ask("text02", 1, number, [this] { closeItemsMenu(); }); });
        return;
    }

    profile.setItemEarned(piece.nodeName);
    Common::sound.play("P001:1007");
    m_counter.refresh();
    // The list counts from 0 and pieces from 1. The icon's children are its price tag, which goes
    // now that the piece is hers.
    Node& icon = *m_list->getItem(number - 1)->getContentNode();
    icon.removeAllChildren();
    XNUtils::playParticle("particles/getnew.plist", icon.getParent(), icon.getPosition());
    changeItem(number);
}

void DecorationMenu::changeItem(int number)
{
    RQSprite& piece = placeDecoration(*m_scene.getDocument(), *MainItems::find(number));
    bringIntoView(piece);
    // A piece just put away gets no sparkle, though the room has still moved to it. The second
    // check keeps quick changes from piling up sparkles and sounds.
    if (!piece.isVisible() || !RQUtils::canClick("p001_new_plist", 1300))
        return;
    Common::sound.play("P001:1006");
    // The sparkle sits on the piece's first child when it has one, and otherwise on the piece
    // itself.
    const Node& spot = piece.getChildren().empty() ? piece : *piece.getChildren().front();
    XNUtils::playParticle("particles/new.plist", spot.getParent(), spot.getPosition(), kSparkleZ);
}

// What lies behind the open menu is out of view too.
void DecorationMenu::bringIntoView(const RQSprite& piece)
{
    const float left = m_scene.getVisibleRect().minX();
    // The strip under the open panel does not count as visible. With a view from 0 to 960 and a
    // panel 260 wide, right is 700; a piece from 650 to 750 passes it, so the room moves by 350 -
    // 700 = -350.
    const float right = m_scene.getVisibleRect().maxX() - m_panel->getContentScaleSize().width;
    const Rect box = piece.getContentRectInWorld();
    if (box.minX() < left || box.maxX() > right)
        m_scroll.moveScrollBg((left + right) / 2 - box.midX(), 0.2f);
}

} // namespace vellory
