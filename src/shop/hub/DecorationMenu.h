// The list of decorations that slides in from the right, and the button that calls it.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class RoomScroll;
class ShopPeople;
class StarCounter;

class DecorationMenu {
public:
    DecorationMenu(PBase& scene, RoomScroll& scroll, ShopPeople& people, StarCounter& counter)
        : m_scene(scene), m_scroll(scroll), m_people(people), m_counter(counter)
    {
    }

    /// Builds the menu, closed, and decorates the room as the player left it.
    void initItemsUI();
    RQSprite& getButton() const { return *m_button; }
    /// Makes the button pulse, for a player who has never opened the menu.
    void beckon();

    bool isOpen() const { return m_open; }
    /// These two do nothing within half a second of the last change.
    void itemsMenuClicked();
    void closeItemsMenu();
    void setOpen(bool open);

private:
    void buildList();
    RQSprite* createIcon(int number);
    void placeButtonAndPanel();
    void makeWayForMenu(bool open);

    void clickedMenuItem(int number);
    void buy(int number);
    void changeItem(int number);
    void bringIntoView(const RQSprite& piece);

    PBase& m_scene;
    RoomScroll& m_scroll;
    ShopPeople& m_people;
    StarCounter& m_counter;
    RQSprite* m_button = nullptr;
    RQSprite* m_panel = nullptr;
    RQScrollLayer* m_list = nullptr;
    bool m_open = false;
};

} // namespace vellory
