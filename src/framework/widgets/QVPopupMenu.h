// A toolbar whose main button fans out two rows of further buttons, away from the nearest edges of the screen.
#pragma once

#include "framework/widgets/QVToolbar.h"

namespace vellory {

class QVPopupMenu : public QVToolbar {
public:
    static QVPopupMenu* create(TouchCallback onClick = {}) { return makeInitialised<QVPopupMenu>(std::move(onClick)); }
    QVPopupMenu() { setInvisibleBackKey(true); }
    using QVToolbar::init;
    bool init(TouchCallback onClick) override;

    RQButton* setMainButton(const std::string& file, Vec2 position, int tag = kMainButtonTag, float scale = 1,
                            const std::string& selectedSuffix = {}, const std::string& selectedExt = {}, int zOrder = 0,
                            int touchPriority = 0);
    void setMainButtonTag(int tag);

    RQButton* addHorizontalButton(const std::string& file, int tag, float scale = 1,
                                  const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                                  int touchPriority = 0);
    RQButton* addVerticalButton(const std::string& file, int tag, float scale = 1,
                                const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                                int touchPriority = 0);
    /// A fixed button stays out, next to the main button, while the menu is closed.
    RQButton* addFixedHorizontalButton(const std::string& file, int tag, float scale = 1,
                                       const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                                       int touchPriority = 0);
    RQButton* addFixedVerticalButton(const std::string& file, int tag, float scale = 1,
                                     const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                                     int touchPriority = 0);
    RQButton* setVerticalMoreGameButton(const std::string& file, int tag, float scale = 1,
                                        const std::string& selectedSuffix = {}, const std::string& selectedExt = {},
                                        int unused = 0, int touchPriority = 0);
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    /// An open menu closes first.
    void removeItem(int tag);

    /// With `click`, the click callback hears of it as a press of the main button.
    void openMenu(bool click = false);
    /// With `force`, it closes at once, and even when it is closed already.
    void closeMenu(bool click = false, bool force = false);
    void toggleMenu(bool click = false);
    bool isOpened() const { return m_opened; }

    int getHorizontalButtonCount() const { return static_cast<int>(m_horizontal.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(m_vertical.tags.size()); }
    int getButtonSpace() const { return m_buttonSpace; }
    void setButtonSpace(int space) { m_buttonSpace = space; }
    /// On, a touch anywhere closes the menu, and still reaches what it was meant for.
    bool isAutoCloseMenu() const { return m_autoClose; }
    void setAutoCloseMenu(bool autoClose) { m_autoClose = autoClose; }
    void setOpenMenuCallBack(std::function<void()> callback) { m_onOpen = std::move(callback); }
    void setCloseMenuCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }
    /// -1 when the tag is not in the list.
    static int getTagIndex(const std::vector<int>& tags, int tag);

    void onMenuButtonClick(Node* button, RQTouchEvent* event) override;
    void onEnter() override;

private:
    struct Row {
        Vec2 axis;
        std::vector<int> tags = {};
        std::vector<int> fixedTags = {};
    };

    RQButton* getMainButton() const { return getButtonByTag(m_mainTag); }
    Vec2 stepAlong(const Row& row, const RQButton& main) const;
    void open();
    void close(bool animated);
    void openRow(const Row& row);
    void closeRow(const Row& row, bool animated);
    void closeRows(bool animated);
    void refreshMainButton();
    void reportMainButtonClick();

    Row m_horizontal{{1, 0}};
    Row m_vertical{{0, 1}};
    int m_mainTag = kMainButtonTag;
    Size m_mainSize;
    int m_buttonSpace = 10;
    bool m_opened = false;
    bool m_autoClose = false;
    std::function<void()> m_onOpen;
    std::function<void()> m_onClose;
};

} // namespace vellory
