// The steps of a visit to the shop.
#pragma once

#include "play/support/Player.h"

namespace vellory {

class ShopPlayer {
public:
    explicit ShopPlayer(Player& player) : m_player(player) {}

    /// Goes straight to the shop, and arrives there.
    void enter();
    /// From the title through the story, or past it by its skip button, into the shop.
    void comeInFromTitle(bool hearStory, int skin = 1);
    /// Waits for the shop that is opening, picks a skin if it asks, and waits for the room to stand still.
    void arrive(int skin = 1);
    void chooseSkin(int skin);
    /// A node of the shop's document, on show or not.
    Node& node(std::string_view name) const;

    /// Drags the room until the node is as near the middle of the screen as it gets.
    void scrollTo(std::string_view name);
    void tapInRoom(std::string_view name);
    /// Takes the guest with that pose, or the owner, to the dressing room.
    void visit(const std::string& name);
    /// The pose of a guest who is still waiting; empty when all are served.
    static std::string waitingGuest();

    /// Watches the stars land; true when a letter has come with them.
    bool waitForStars();
    void answerLetter(bool pinPhoto);
    void waitForMorning();
    /// Opens the gift, which must be due, and taps the show away.
    void openGift();

    void setMenuOpen(bool open);
    /// Scrolls the open menu to the icon of a decoration, counted from 1.
    Node& scrollToDecoration(int number);
    /// Taps it, and says yes if the shop asks.
    void chooseDecoration(int number);

    /// Opens the popup menu and taps one of its buttons.
    void tapInPopupMenu(const char* picture);
    /// Opens the album from the owner's menu and waits until it stands open.
    void openAlbum();

private:
    void dragWithoutFling(Vec2 from, Vec2 to);

    Player& m_player;
};

} // namespace vellory
