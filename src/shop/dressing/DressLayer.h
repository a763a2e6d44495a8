// What the dressing room and the contest share: a model, the wardrobe drawer beside her, the finish button and the
// score of her outfit.
#pragma once

#include "content/Theme.h"
#include "shell/PBase.h"
#include "shop/model/Model.h"

namespace vellory {

class ParticleSystem;
class RQVScrollLayer;

/// The scene's document has a sprite "finish", and may have "task_hint" and "theme_bg", which stay out of snapshots.
class DressLayer : public PBase {
public:
    /// Whom the next dressing scene dresses: "master", or a guest's pose.
    static void setModelName(std::string name) { s_modelName = std::move(name); }
    static const std::string& getModelName() { return s_modelName; }

    /// A random one of the category's first `count` items that suits the theme best; 1 when none does.
    static int randomGetThemeBestClothes(std::string_view category, _eThemeType theme, int count);

    /// A scene calls this first, before it has a document or a model.
    bool init() override;

    /// The scene puts the item on its model and calls `refreshFinishState`.
    virtual void changeDressUp(const std::string& /*category*/, int /*item*/) {}

    Model* getModel() const { return m_model; }
    _eThemeType getTheme() const { return m_theme; }
    /// How well the outfit suits the theme, with the skill bonus.
    int getDressScore() const;
    int getExtraScore() const;

    /// The tab of the menu on show; null when that menu has none for the category.
    RQSprite* getMenuWithCategory(std::string_view category) const;
    /// The icon of an item of the open category; null when there is none.
    RQSprite* getItemIcon(int item) const;
    RQVScrollLayer* getItemList() const { return m_itemList; }

    void showSnapshot() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;
    void resetCaptureScreen() override;

protected:
    /// Fills the drawer, the document's "items_bg", and leaves it closed.
    void initMenuList(RQSprite* drawer);
    void clickedMenu(RQSprite* tab);
    void setItemsListIsVisible(bool visible, bool animated);
    /// Opens the first list, unless the player has chosen one already.
    void openHairListIfNoneChosen();

    /// After every change of dress: lights the finish button once she may go out, and greets the new item.
    void refreshFinishState(const std::string& category);
    void stopFinishParticle();

    /// Half a second from now a sparkle sweeps along the banner, which then fades in.
    static void announceTheme(Node& banner, float fadeSeconds, std::function<void()> done);
    /// Makes the icon show an item that suits the theme, from one of the categories.
    void showSuggestion(RQSprite& icon, const std::array<const char*, 3>& categories) const;
    /// Stops taking touches, plays the button's sound and returns to the shop.
    void leaveForShop();

    RQSprite* m_drawer = nullptr;
    /// Set by the scene.
    Model* m_model = nullptr;
    _eThemeType m_theme = _eThemeType::None;
    std::string m_modelName;

private:
    /// An item icon's user tag.
    enum ItemState { kWearable = 1333, kUnearnedGift = 1336, kUnearnedAchievement = 1337 };

    static ItemState stateOf(const RQSprite& icon);

    // The tabs
    RQVScrollLayer* buildMenu(const std::vector<std::string>& names);
    void setAccessoryMenuIsVisible(bool accessories);
    void openCategory(RQSprite& tab);

    // The items
    void showCategoryItems(const std::string& category);
    RQSprite* createItemCell(const std::string& category, int item);
    void refreshCategoryItems();
    void refreshItemState(RQSprite& icon);
    void selctedCategoryItem();
    void clickedDressItemIcon(RQSprite& icon);
    void showTipMessage(bool gift);

    // The drag
    void makeDraggable(RQSprite& icon);
    void dragItem(RQSprite& icon, const RQTouchEvent& event);
    void liftItem(RQSprite& icon, Vec2 finger);
    void dropItem(RQSprite& icon, RQSprite& copy);

    void undress();
    void closeDrawerOnTapBeside(const Touch& touch);
    void playDressParticle(const std::string& category);
    void setDressingControlsVisible(bool visible);

    static inline std::string s_modelName;

    RQVScrollLayer* m_menuMain = nullptr;
    RQVScrollLayer* m_menuAccessories = nullptr;
    RQVScrollLayer* m_itemList = nullptr;
    std::string m_currentCategory;
    bool m_menuChosen = false;
    WeakPtr<Node> m_tabHighlight;
    WeakPtr<Node> m_wornMark;
    WeakPtr<ParticleSystem> m_finishParticle;
};

} // namespace vellory
