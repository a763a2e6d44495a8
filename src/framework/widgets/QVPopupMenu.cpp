/*
 * Adds to a toolbar a main button that unfolds a horizontal and a vertical row of buttons. Rows
 * hold tags, not buttons: the order of `tags` gives the open slots, and `fixedTags` names those
 * that stay beside the main button when the menu is closed. Clicks, touches and direct calls end
 * in `open` or `close`, which set `m_opened`, move both rows, notify the listener and refresh the
 * main button's picture. Positions derive from the main button, so without one the rows stay as
 * they are.
 */
#include "framework/widgets/QVPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/touch/Notify.h"

#include <algorithm>

namespace vellory {

namespace {
// The row moves share one tag, so a new move replaces the last one and leaves a button's other
// actions running.
constexpr int kRowMoveTag = 9681;
constexpr float kRowSeconds = 0.2f;
// Longer than the slide of a row, so a removed button reaches its place before it goes.
constexpr float kRemovalSeconds = 0.5f;
constexpr const char* kSuffixSeparator = "_";
constexpr const char* kOpenedSuffix = "opened";
} // namespace

bool QVPopupMenu::init(TouchCallback onClick)
{
    if (!QVToolbar::init(std::move(onClick)))
        return false;
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect({{0, 0}, Director::getInstance().getWinSize()});
    // Called for its side effect: a touch folds an open menu when `m_autoClose` is set, and
    // `closeMenu` ignores a closed one. The answer is false in both cases.
    setOnTouchAble([this](Node*, RQTouchEvent*) {
        if (m_autoClose)
            closeMenu(true);
        return false;
    });
    return true;
}

void QVPopupMenu::onEnter()
{
    QVToolbar::onEnter();
    // Set directly instead of through `closeMenu`, so entering the scene puts the buttons in their
    // closed places at once and runs no close callback.
    m_opened = false;
    closeRows(false);
    refreshMainButton();
}

RQButton* QVPopupMenu::setMainButton(const std::string& file, Vec2 position, int tag, float scale,
                                     const std::string& selectedSuffix, const std::string& selectedExt, int zOrder,
                                     int touchPriority)
{
    m_mainTag = tag;
    RQButton* button = addButton(file, position, tag, scale, selectedSuffix, selectedExt, zOrder, touchPriority);
    // This size, with the button space added, is the distance between slots in both rows.
    m_mainSize = button ? button->getContentScaleSize() : Size();
    return button;
}

void QVPopupMenu::setMainButtonTag(int tag)
{
    m_mainTag = tag;
    closeRows(false);
}

RQButton* QVPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale,
                                           const std::string& selectedSuffix, const std::string& selectedExt,
                                           int touchPriority)
{
    // The place in this list is the button's place in the open row. The zero position below only
    // lasts until the row is next laid out, at the latest in `onEnter`.
    m_horizontal.tags.push_back(tag);
    return addButton(file, {0, 0}, tag, scale, selectedSuffix, selectedExt, 0, touchPriority);
}

RQButton* QVPopupMenu::addVerticalButton(const std::string& file, int tag, float scale,
                                         const std::string& selectedSuffix, const std::string& selectedExt,
                                         int touchPriority)
{
    m_vertical.tags.push_back(tag);
    return addButton(file, {0, 0}, tag, scale, selectedSuffix, selectedExt, 0, touchPriority);
}

RQButton* QVPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const std::string& selectedSuffix, const std::string& selectedExt,
                                                int touchPriority)
{
    // A fixed button stands in both lists: this one gives its slot in the closed menu, the other
    // its slot in the open one.
    m_horizontal.fixedTags.push_back(tag);
    return addHorizontalButton(file, tag, scale, selectedSuffix, selectedExt, touchPriority);
}

RQButton* QVPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale,
                                              const std::string& selectedSuffix, const std::string& selectedExt,
                                              int touchPriority)
{
    m_vertical.fixedTags.push_back(tag);
    return addVerticalButton(file, tag, scale, selectedSuffix, selectedExt, touchPriority);
}

RQButton* QVPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                                 const std::string& selectedSuffix, const std::string& selectedExt, int,
                                                 int touchPriority)
{
    return addFixedVerticalButton(file, tag, scale, selectedSuffix, selectedExt, touchPriority);
}

void QVPopupMenu::setHorizontalButtonTags(std::vector<int> tags)
{
    m_horizontal.tags = std::move(tags);
    closeRow(m_horizontal, false);
}

void QVPopupMenu::setVerticalButtonTags(std::vector<int> tags)
{
    m_vertical.tags = std::move(tags);
    closeRow(m_vertical, false);
}

void QVPopupMenu::removeItem(int tag)
{
    // Holds the button, which may lose its parent's reference below.
    const RefPtr<RQButton> button = getButtonByTag(tag);
    if (!button)
        return;
    if (m_opened) {
        // Closing comes before the tag leaves the lists, so that the button slides back with its
        // row; it is removed only after that.
        closeMenu(true);
        button->runActionDelayRemoveSelf(kRemovalSeconds);
    } else {
        button->removeFromParent();
    }
    for (Row* row : {&m_horizontal, &m_vertical}) {
        std::erase(row->tags, tag);
        std::erase(row->fixedTags, tag);
    }
}

int QVPopupMenu::getTagIndex(const std::vector<int>& tags, int tag)
{
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void QVPopupMenu::onMenuButtonClick(Node* button, RQTouchEvent* event)
{
    // The menu switches first, so the toolbar's click handling already finds the new state.
    if (button->getTag() == m_mainTag)
        toggleMenu();
    QVToolbar::onMenuButtonClick(button, event);
}

void QVPopupMenu::openMenu(bool click)
{
    if (m_opened)
        return;
    open();
    if (click)
        reportMainButtonClick();
}

void QVPopupMenu::closeMenu(bool click, bool force)
{
    // With `force` a closed menu is laid out again too, and the buttons jump to their places
    // instead of sliding.
    if (!m_opened && !force)
        return;
    close(!force);
    if (click)
        reportMainButtonClick();
}

void QVPopupMenu::toggleMenu(bool click)
{
    if (m_opened)
        closeMenu(click);
    else
        openMenu(click);
}

void QVPopupMenu::open()
{
    if (!getMainButton())
        return;
    // Set before the callback and the picture, as both may depend on the new state.
    m_opened = true;
    notify(m_onOpen);
    openRow(m_horizontal);
    openRow(m_vertical);
    refreshMainButton();
}

void QVPopupMenu::close(bool animated)
{
    m_opened = false;
    closeRows(animated);
    notify(m_onClose);
    refreshMainButton();
}

// From one button of a row to the next, towards the middle of the screen.
Vec2 QVPopupMenu::stepAlong(const Row& row, const RQButton& main) const
{
    const Vec2 fromMiddle = main.getPositionWorld() - Director::getInstance().getWinSize().center();
    // The axis keeps one component of the button's size plus the space. With axis (1, 0), a width
    // of 80 and a space of 20 the step is 100; a main button right of the middle turns it into
    // -100, and one exactly in the middle keeps 100.
    const Vec2 step = row.axis * (m_mainSize.toVec2() + static_cast<float>(m_buttonSpace));
    return glm::dot(fromMiddle, row.axis) > 0 ? -step : step;
}

void QVPopupMenu::openRow(const Row& row)
{
    const RQButton* main = getMainButton();
    if (!main)
        return;
    Vec2 slot = main->getPosition();
    for (const int tag : row.tags) {
        if (RQButton* button = getButtonByTag(tag)) {
            // The slot advances only for a button that exists, so a tag without one leaves no gap.
            slot += stepAlong(row, *main);
            button->stopActionByTag(kRowMoveTag);
            button->runAction(sequence(show(), easeBackOut(moveTo(kRowSeconds, slot))), kRowMoveTag);
        }
    }
}

void QVPopupMenu::closeRows(bool animated)
{
    closeRow(m_horizontal, animated);
    closeRow(m_vertical, animated);
}

void QVPopupMenu::closeRow(const Row& row, bool animated)
{
    const RQButton* main = getMainButton();
    if (!main)
        return;
    int zOrder = main->getLocalZOrder();
    for (const int tag : row.tags) {
        // Each button lies below the main button and those before it: with the main button at 10
        // they get 9, 8, 7. A tag without a button uses up its number too.
        --zOrder;
        RQButton* button = getButtonByTag(tag);
        if (!button)
            continue;
        // The index is -1 for a button that isn't fixed, which gives 0: it goes under the main
        // button and hides. With fixed tags 7 and 9, the button tagged 9 gets index 1 and rests
        // two steps out.
        const int stepsOut = getTagIndex(row.fixedTags, tag) + 1;
        const bool hides = stepsOut == 0;
        const Vec2 home = main->getPosition() + stepAlong(row, *main) * static_cast<float>(stepsOut);

        button->stopActionByTag(kRowMoveTag);
        if (animated) {
            button->runAction(sequence(moveTo(kRowSeconds, home), hides ? hide() : nullptr), kRowMoveTag);
        } else {
            // Only ever hides: a fixed button that was made invisible elsewhere stays so.
            button->setVisible(button->isVisible() && !hides);
            button->setPosition(home);
            button->setLocalZOrder(zOrder);
        }
    }
}

void QVPopupMenu::refreshMainButton()
{
    RQButton* main = getMainButton();
    if (main && m_opened)
        main->loadSpriteTextureAddSuffix(kSuffixSeparator, kOpenedSuffix);
    else if (main)
        main->loadSpriteTextureRemoveSuffix(std::string(kSuffixSeparator) + kOpenedSuffix);
}

void QVPopupMenu::reportMainButtonClick()
{
    // Calls the toolbar's handler directly, since this class's own would toggle the menu again.
    // There is no touch behind this click, so the event is null.
    if (RQButton* main = getMainButton())
        QVToolbar::onMenuButtonClick(main, nullptr);
}

} // namespace vellory
