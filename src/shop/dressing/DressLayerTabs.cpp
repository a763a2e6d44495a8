// The drawer and the two columns of category tabs that hang from its left edge. The drawer is part of the document,
// which is already scaled to the screen, so nothing in it is scaled again.
#include "content/profile/ProfileMarks.h"
#include "engine/actions/Actions.h"
#include "engine/files/Settings.h"
#include "framework/widgets/RQSprite.h"
#include "framework/widgets/RQVScrollLayer.h"
#include "shell/Common.h"
#include "shell/XNUtils.h"
#include "shop/dressing/DressLayer.h"

namespace vellory {

namespace {

/// The two tabs that lead to the other menu.
constexpr const char* kToAccessories = "accessories";
constexpr const char* kToClothes = "return";

constexpr int kNewMarkTag = 1;
/// Only the slide is ever stopped: a scene may be fading the drawer meanwhile.
constexpr int kSlideActionTag = 1;
constexpr float kBannerClearance = 40;
constexpr float kMenuMargin = 25;
// In the document's units a second. The slide is capped at half a second, so distances above 300
// go faster.
constexpr float kSlideSpeed = 600;

// The categories keep their order and the switching tab comes last. Their first entries are what
// clickedMenu opens after a switch of columns.
template <std::size_t Count>
std::vector<std::string> tabNames(const std::array<const char*, Count>& categories, const char* lastTab)
{
    std::vector<std::string> names(categories.begin(), categories.end());
    names.emplace_back(lastTab);
    return names;
}

// The name kept as the user string is the tab's identity: clicks, the search by category and the
// setting behind the "new" mark read it back from there.
RQSprite* createTab(const std::string& name)
{
    RQSprite* tab = XNUtils::sprite("game/p002_dress/Tab_icon/" + name + "_kind.png");
    tab->setAnchorPoint(Anchor::kTopRight);
    tab->setPositionX(2);
    tab->setUserString(name);
    if (Settings::getInstance().getBool(marks::newItemKey(name))) {
        RQSprite* mark = XNUtils::sprite("game/P009_role/newskill.png");
        mark->setScale(0.4f);
        mark->setPosition(tab->getContentSize().center() + Vec2(-20, 30));
        tab->addChild(mark, 1, kNewMarkTag);
    }
    return tab;
}

// The setting is tested first, so tapping a tab that has nothing new neither looks for a mark nor
// writes the settings.
void clearNewMark(RQSprite& tab)
{
    const std::string key = marks::newItemKey(tab.getUserString());
    if (!Settings::getInstance().getBool(key))
        return;
    tab.removeChild(tab.getChildByTag(kNewMarkTag));
    Settings::getInstance().save(key, false);
}

} // namespace

// The order matters. buildMenu measures m_drawer and hangs the columns on it, and
// setItemsListIsVisible reckons from the saved position, so the drawer must be raised and its
// place saved before either is called.
void DressLayer::initMenuList(RQSprite* drawer)
{
    m_drawer = drawer;
    m_drawer->setPositionY(m_drawer->getPosition().y + kBannerClearance);
    m_drawer->saveCurrentPosition();

    m_menuMain = buildMenu(tabNames(dress::kMainCategories, kToAccessories));
    m_menuAccessories = buildMenu(tabNames(dress::kAccessories, kToClothes));
    setAccessoryMenuIsVisible(false);

    m_itemList = RQVScrollLayer::create();
    m_itemList->setCascadeOpacityEnabled(true);
    m_drawer->addChild(m_itemList);
    // The drawer starts closed, without a slide or a sound.
    setItemsListIsVisible(false, false);
}

RQVScrollLayer* DressLayer::buildMenu(const std::vector<std::string>& names)
{
    RQScrollItem::List tabs;
    for (const std::string& name : names) {
        RQSprite* tab = createTab(name);
        tab->setCascadeOpacityEnabled(true);
        tabs.emplace_back(RQScrollItem::create(tab, tab->getContentSize()));
    }

    const Size tabSize = tabs.front()->getSlotSize();
    const Size size{1.2f * tabSize.width, m_drawer->getContentSize().height - 2 * kMenuMargin};
    const auto count = static_cast<float>(tabs.size());
    // The tabs are spread over the full height. With 950 for the column and six tabs of 100, the
    // gap is (950 - 600) / 5 = 70. The division needs at least two tabs; the switching tab is one
    // of them.
    const float gap = (size.height - count * tabSize.height) / (count - 1);

    RQVScrollLayer* menu = RQVScrollLayer::create();
    menu->setCascadeOpacityEnabled(true);
    // The column lies wholly left of the drawer: it starts at minus its own width and ends at the
    // drawer's edge, x = 0.
    menu->initWithItems(tabs, {{-size.width, kMenuMargin}, size}, {.clickAble = true, .clip = false, .spacing = gap});
    menu->pauseScroll();
    // The cast holds because buildMenu fills the items with sprites from createTab.
    menu->setOnItemClick([this](Node* tab, RQTouchEvent*) { clickedMenu(static_cast<RQSprite*>(tab)); });
    // A menu that does not scroll takes no touch, which would go on to the scene and close the drawer again.
    for (const RefPtr<RQScrollItem>& tab : tabs)
        tab->getContentBase()->setTouchSwallowsTouches(true);
    m_drawer->addChild(menu, -1);
    return menu;
}

void DressLayer::setAccessoryMenuIsVisible(bool accessories)
{
    m_menuMain->setVisible(!accessories);
    m_menuAccessories->setVisible(accessories);
}

// Searches the visible column alone, so the columns must be switched before a category of the
// other one is looked up. Returns null if the name is not there.
RQSprite* DressLayer::getMenuWithCategory(std::string_view category) const
{
    for (const RefPtr<RQScrollItem>& tab : (m_menuMain->isVisible() ? m_menuMain : m_menuAccessories)->getItems())
        if (tab->getContentBase()->getUserString() == category)
            return static_cast<RQSprite*>(tab->getContentNode());
    return nullptr;
}

// A switching tab shows the other column and then calls this again with that column's first
// category, so "accessories" ends with the first accessory's items open. The test for a playing
// click keeps the second call from sounding it twice.
void DressLayer::clickedMenu(RQSprite* tab)
{
    m_menuChosen = true;
    if (!Common::sound.isPlaying("Common:click"))
        Common::sound.play("Common:click");
    clearNewMark(*tab);

    const std::string& name = tab->getUserString();
    if (name != kToAccessories && name != kToClothes)
        return openCategory(*tab);
    const bool accessories = name == kToAccessories;
    setAccessoryMenuIsVisible(accessories);
    clickedMenu(getMenuWithCategory(accessories ? dress::kAccessories.front() : dress::kMainCategories.front()));
}

// One highlight serves both columns. It is made when a category is first opened and then handed to
// whichever tab is chosen.
void DressLayer::openCategory(RQSprite& tab)
{
    if (!m_tabHighlight)
        m_tabHighlight = XNUtils::sprite("game/p002_dress/UI/select_menu.png");
    m_tabHighlight->setPosition(tab.getContentSize().center());
    tab.addChild(m_tabHighlight);

    m_currentCategory = tab.getUserString();
    showCategoryItems(m_currentCategory);
    setItemsListIsVisible(true, true);
}

// While no tab has been chosen, hair is opened as if it had been tapped. Otherwise the player's
// own choice stands, and its items are fetched again if the list is still empty.
void DressLayer::openHairListIfNoneChosen()
{
    if (!m_menuChosen)
        clickedMenu(getMenuWithCategory("hair"));
    else if (m_itemList->getItemCount() == 0)
        showCategoryItems(m_currentCategory); // it was chosen before the model had come
}

// Open is the saved position; closed is one drawer's width to the right of it. A way of 240 takes
// 0.4 seconds, while one of 600 would take a second and is cut to 0.5. A way shorter than 10 is a
// jump without sound.
void DressLayer::setItemsListIsVisible(bool visible, bool animated)
{
    const Vec2 target = m_drawer->getSavedPosition() + Vec2(visible ? 0 : m_drawer->getContentSize().width, 0);
    const float distance = std::abs(target.x - m_drawer->getPosition().x);
    const bool slides = animated && distance >= 10;
    // Stopping a slide also drops the call at its end that enables the drawer again, so the state
    // is set afresh on the next line.
    m_drawer->stopActionByTag(kSlideActionTag);
    m_drawer->setEnabled(!slides);
    if (!slides)
        return m_drawer->setPosition(target);

    Common::sound.play("Common:menu");
    const float seconds = std::min(distance / kSlideSpeed, 0.5f);
    m_drawer->runAction(sequence(moveTo(seconds, target), call([this] { m_drawer->setEnabled(true); })),
                        kSlideActionTag);
}

// With the drawer already closed the distance is 0, so further taps beside it start no slide and
// no sound.
void DressLayer::closeDrawerOnTapBeside(const Touch& touch)
{
    if (m_drawer->isVisible() && !m_drawer->containsTouchLocation(touch))
        setItemsListIsVisible(false, true);
}

} // namespace vellory
