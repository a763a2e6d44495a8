/*
 * Walks through the shop for a test: enters it, scrolls the room and the menu by dragging, and
 * answers its dialogs. A tap by name looks for its target at once and throws Stuck when it is not
 * on show, so steps of fixed length between taps give dialogs and animations their time. The
 * room's nodes come from the shop's document through node, hidden or not, while buttons and icons
 * must be on show. The steps inside the shop need it as the current scene, so enter or
 * comeInFromTitle comes first.
 */
#include "play/support/ShopPlayer.h"

#include "content/profile/UserInfo.h"
#include "engine/app/Director.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/PBase.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr double kDialogSeconds = 0.8;
constexpr int kMostDrags = 40;

Rect screen()
{
    return Director::getInstance().getVisibleRect();
}

// The one in front, where several match.
Node* findTagged(std::string_view folder, int userTag)
{
    const std::vector<Node*> found = Player::findAll([&](Node& node) {
        // The picture is checked first, so the cast, which throws for anything but an RQSprite, is
        // tried only on nodes drawn from that folder.
        return pictureOf(node).find(folder) != std::string::npos &&
               static_cast<int>(dynamic_cast<RQSprite&>(node).getUserTag()) == userTag;
    });
    return found.empty() ? nullptr : found.back();
}

} // namespace

void ShopPlayer::enter()
{
    m_player.jumpTo(GameNumber::Shop);
    arrive();
}

void ShopPlayer::comeInFromTitle(bool hearStory, int skin)
{
    m_player.waitForScene(GameNumber::Welcome);
    m_player.step(1);
    m_player.tap("play");
    m_player.waitFor("button/skip.png");
    if (!hearStory) {
        m_player.step(0.5);
        m_player.tap("button/skip.png");
    }
    arrive(skin);
}

void ShopPlayer::arrive(int skin)
{
    // Twice the usual limit, because a story heard to its end is also waited out here.
    m_player.waitForScene(GameNumber::Shop, 60);
    if (Player::sees("skip_text.png"))
        chooseSkin(skin);
    m_player.step(0.5); // the controls make way for the banner
    m_player.waitUntil("the room to rest", [&] { return node("bg").getParent()->getNumberOfRunningActions() == 0; });
}

void ShopPlayer::chooseSkin(int skin)
{
    m_player.waitFor("skip_text.png");
    m_player.tap(*findTagged("UI/role_head", skin));
    m_player.step(1);
}

// Unlike Player::find, this does not ask whether the node is on show, so it also serves to measure
// how far away something is.
Node& ShopPlayer::node(std::string_view name) const
{
    const PBase* shop = m_player.getSceneRoot();
    if (Node* found = shop ? shop->getDocument()->getSubNode(name) : nullptr)
        return *found;
    throw Stuck(fmt::format("the shop has no '{}'", name));
}

void ShopPlayer::dragWithoutFling(Vec2 from, Vec2 to)
{
    m_player.down(0, from);
    m_player.move(0, (from + to) / 2.0f);
    m_player.move(0, to);
    // The finger rests at the end point for a second before it lifts, so the release carries no
    // speed.
    m_player.step(1);
    m_player.up(0, to);
}

void ShopPlayer::scrollTo(std::string_view name)
{
    // A drag that begins on a guest's idea bubble, or on anything else that takes the touch, leaves the room where it
    // is: the player then tries elsewhere, and only when that fails everywhere is the room at its end.
    constexpr float kHeights[] = {100, -250, 350, -450};
    // Positive when the node lies left of the middle, which is also the direction in which the
    // room must be dragged.
    const auto distance = [&] { return screen().midX() - worldBoxOf(node(name)).midX(); };
    for (std::size_t misses = 0; std::abs(distance()) > 60 && misses < std::size(kHeights);) {
        const float before = distance();
        const Vec2 from = screen().center() + Vec2(0, kHeights[misses]);
        // One stroke covers at most 290. A node 700 to the left takes strokes of 290, 290 and 120,
        // if the room follows the finger exactly.
        dragWithoutFling(from, from + Vec2(std::clamp(before, -290.0f, 290.0f), 0));
        // A stroke that moved nothing passes on to the next height, and any movement starts again
        // from the first. After four misses in a row the loop ends without an error, and the node
        // may still be off the middle.
        misses = distance() == before ? misses + 1 : 0;
    }
}

void ShopPlayer::tapInRoom(std::string_view name)
{
    scrollTo(name);
    m_player.tap(node(name));
}

void ShopPlayer::visit(const std::string& name)
{
    tapInRoom(name + "_area");
    m_player.waitForScene(GameNumber::DressingRoom);
}

std::string ShopPlayer::waitingGuest()
{
    // The first unserved guest in the list's order is chosen, so repeated calls give the same pose
    // until that guest is served.
    for (const _ClientInfo& guest : UserInfo::getInstance()->clients)
        if (!guest.serviced)
            return guest.pose;
    return {};
}

bool ShopPlayer::waitForStars()
{
    m_player.waitForScene(GameNumber::Shop);
    m_player.waitUntil("the stars to land", [] { return !Player::sees("star_clear.png"); });
    // The letter is looked for only once, so it gets the time to open first.
    m_player.step(kDialogSeconds);
    return Player::sees("thanks_letter");
}

// Needs the letter on show, as when waitForStars has returned true; otherwise the tap throws
// Stuck.
void ShopPlayer::answerLetter(bool pinPhoto)
{
    m_player.tap(pinPhoto ? "thanks_save" : "thanks_cancel");
    m_player.step(kDialogSeconds);
}

void ShopPlayer::waitForMorning()
{
    // The picture must already be on show, since require throws at once without it; the wait is
    // for its whole box to come within the screen.
    m_player.waitUntil("the morning", [] { return Player::isOnScreen(Player::require("UI/open.png")); });
    m_player.step(3.6);
}

void ShopPlayer::openGift()
{
    m_player.tap("gift");
    m_player.step(2.5);
    m_player.look("shop-gift-opened");
    m_player.tap(screen().center());
    m_player.step(1.4);
}

void ShopPlayer::setMenuOpen(bool open)
{
    // The menu counts as open when its whole box is on screen. The same icon is tapped to open and
    // to close, so nothing may be tapped when the state is already right.
    if (Player::isOnScreen(Player::require("UI/menu.png")) == open)
        return;
    m_player.tap("UI/icon.png");
    m_player.step(0.6);
}

Node& ShopPlayer::scrollToDecoration(int number)
{
    const Rect menu = worldBoxOf(Player::require("UI/menu.png"));
    Node& icon = *findTagged("scene_icon/", number);
    // With a menu 1000 high the reach is 400: an icon 900 below the middle is dragged up by 400
    // twice, and at 100 it is near enough. Strokes start at the centre, so this limit also keeps
    // them inside the menu.
    const float reach = menu.size.height * 0.4f;
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float distance = menu.midY() - worldBoxOf(icon).midY();
        if (std::abs(distance) < reach)
            return icon;
        dragWithoutFling(menu.center(), menu.center() + Vec2(0, std::clamp(distance, -reach, reach)));
        m_player.step(0.6);
    }
    throw Stuck(fmt::format("decoration {} does not come into view", number));
}

void ShopPlayer::chooseDecoration(int number)
{
    m_player.tap(scrollToDecoration(number));
    m_player.step(kDialogSeconds);
    // Without this picture there is no question to confirm, and the tap on the icon was all.
    if (!Player::sees("text01.png"))
        return;
    m_player.look("shop-buy");
    m_player.tap("confirm_icon.png");
    m_player.step(1.2);
}

void ShopPlayer::tapInPopupMenu(const char* picture)
{
    m_player.tap("button/menu.png");
    m_player.step(kDialogSeconds);
    m_player.tap(picture);
    m_player.step(kDialogSeconds);
}

void ShopPlayer::openAlbum()
{
    m_player.tap("role_head");
    m_player.step(1);
    m_player.tap("album");
    m_player.step(1.5); // the album shows 0.7 s after the tap, and takes 0.5 s to open
}

} // namespace vellory
