// The steps of playing the dressing room, and the drawer that it shares with the contest.
#pragma once

#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "framework/widgets/RQSprite.h"
#include "framework/widgets/RQVScrollLayer.h"
#include "play/support/Player.h"
#include "shop/dressing/DressLayer.h"

namespace vellory {

class DressingPlayer {
public:
    explicit DressingPlayer(Player& player) : m_player(player) {}

    DressLayer& scene() const { return dynamic_cast<DressLayer&>(*m_player.getSceneRoot()); }
    Model& model() const { return *scene().getModel(); }

    /// Goes straight to the dressing room with "master" or a guest's pose.
    void enterWith(const std::string& modelName)
    {
        DressLayer::setModelName(modelName);
        m_player.jumpTo(GameNumber::DressingRoom);
    }

    void skipTalk()
    {
        m_player.tap("skip.png");
        waitForDrawer();
    }

    /// Until the drawer has opened by itself, and its list has come to rest.
    void waitForDrawer()
    {
        m_player.waitUntil("the first list", [this] { return scene().getItemIcon(1) != nullptr; });
        waitForList();
    }

    void open(const std::string& category)
    {
        if (!scene().getMenuWithCategory(category))
            m_player.tap(Player::sees("accessories_kind.png") ? "accessories_kind.png" : "return_kind.png");
        m_player.step(0.6);
        m_player.tap(category + "_kind.png");
        waitForList();
    }

    /// Opens the item's list and scrolls until all of the item shows.
    RQSprite& reach(const std::string& category, int item)
    {
        open(category);
        RQSprite& icon = *scene().getItemIcon(item);
        const RQVScrollLayer& list = *scene().getItemList();
        const Rect window = transformRect(list.getParent()->getNodeToWorldTransform(), list.getScrollRect());
        m_player.waitUntil(
            "the item to scroll into view",
            [&] {
                const Rect box = icon.getContentRectInWorld();
                if (box.minY() >= window.minY() && box.maxY() <= window.maxY())
                    return true;
                const float reach = 0.45f * window.size.height;
                const float way = std::clamp(window.midY() - box.midY(), -reach, reach);
                m_player.drag(window.center(), window.center() + Vec2(0, way), 1.5); // too slowly to fling
                m_player.step(0.6);
                return false;
            },
            90);
        return icon;
    }

    void wear(const std::string& category, int item)
    {
        if (model().getItem(category) != item)
            m_player.tap(reach(category, item));
    }

    /// The free item that scores most, or least, for the scene's theme.
    int choose(const std::string& category, bool best = true) const
    {
        const auto worth = [&](int item) { return Clothes::find(category, item)->scoreFor(scene().getTheme()); };
        int chosen = 1;
        for (int item = 2; item <= model().getItemsCount(category); ++item)
            if (Clothes::find(category, item)->unlockMode == Clothes::kFree &&
                (best ? worth(item) > worth(chosen) : worth(item) < worth(chosen)))
                chosen = item;
        return chosen;
    }

    /// Well dressed is worth five stars.
    void dress(bool well = true)
    {
        for (const char* category : {"hair", "skirt", "shoe"})
            wear(category, choose(category, well));
    }

    RQSprite& waitForConfirmButton()
    {
        auto& confirm = dynamic_cast<RQSprite&>(m_player.waitFor("dress_result_confirm"));
        m_player.waitUntil("the confirm button", [&] { return confirm.isEnabled(); });
        return confirm;
    }

    /// From a guest's first word until the shop shows again.
    void serveGuest(bool well = true)
    {
        skipTalk();
        dress(well);
        m_player.tap("finish");
        m_player.tap(waitForConfirmButton());
        m_player.waitForScene(GameNumber::Shop);
    }

private:
    void waitForList()
    {
        m_player.step(0.6);
        m_player.waitUntil("the list to rest", [this] { return !scene().getItemList()->isScrollPaused(); });
    }

    Player& m_player;
};

} // namespace vellory
