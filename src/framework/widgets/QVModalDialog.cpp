/*
 * Runs a dialog through hidden, showing, shown and closing. `show` enables the content, lays the
 * mask over the window and starts the animation, which ends in `onDialogShown`; `close` disables
 * the content, tells the listener, then starts the closing animation and a timer that hides the
 * dialog. The content's enabled flag marks the time in which closing is possible, and `m_closing`
 * changes who answers touches on the panel. Back key and outside taps go through `invokeOrClose`,
 * so a button of the content can decide.
 */
#include "framework/widgets/QVModalDialog.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/touch/Notify.h"
#include "framework/utils/Nodes.h"
#include "framework/widgets/QVToolbar.h"

namespace vellory {

namespace {
enum ZOrder { kBackKeyZOrder = -1, kMaskZOrder = 1, kContentZOrder = 100 };

// Longer than the closing animations, which take 0.4 and 0.5 seconds, so the dialog doesn't vanish
// halfway; removal has to come later still.
constexpr float kHideAfterSeconds = 0.6f;
constexpr float kRemoveAfterSeconds = 0.7f;

Rect windowRect()
{
    return {{0, 0}, Director::getInstance().getWinSize()};
}

// Null for a type that has no animation.
Action* growth(int type, float scale)
{
    switch (static_cast<QVModalDialogAnimationType>(type)) {
    case QVModalDialogAnimationType::Pop:
        // Starting from the half scale that `doShowAnimation` sets, a saved scale of 1 goes 0.5,
        // 1.2, 0.8, 1 in 0.4 seconds.
        return sequence(scaleTo(0.2f, 1.2f * scale), scaleTo(0.1f, 0.8f * scale), scaleTo(0.1f, scale));
    case QVModalDialogAnimationType::EaseBack: return easeBackOut(scaleTo(0.5f, scale));
    }
    return nullptr;
}
} // namespace

QVModalDialog* QVModalDialog::create(RQBase* content, bool removeAfterClosing)
{
    return makeInitialised<QVModalDialog>(content, removeAfterClosing);
}

bool QVModalDialog::init(RQBase* content, bool removeAfterClosing)
{
    if (!content || !RQLayer::init())
        return false;
    m_removeAfterClosing = removeAfterClosing;
    setVisible(false);
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(windowRect());

    m_mask = LayerColor::create(withAlpha(kBlack, 0));
    addChild(m_mask, kMaskZOrder);
    adoptContent(*content);
    setKeyEscapeClose(true);
    return true;
}

// The content swallows the touches that fall on it, and is enabled only from `show` until `close`.
void QVModalDialog::adoptContent(RQBase& content)
{
    m_content = &content;
    m_contentNode = content.nodeInstance();
    content.saveCurrentScale();
    content.saveCurrentPosition();
    content.saveCurrentRotation();
    content.setClickAble(true);
    content.noClickMoveEffect();
    content.setTouchSwallowsTouches(true);
    // Saved before the next line disables the content, so that `show` brings back the state the
    // content came with.
    content.saveCurrentEnabled(true);
    content.setEnabled(false, true);
    addChild(m_contentNode, kContentZOrder);
}

void QVModalDialog::setClickOutsideClose(bool closes)
{
    if (closes)
        setOnClick([this] { invokeOrClose(); });
    else
        setOnClick(nullptr);
}

void QVModalDialog::setKeyEscapeClose(bool closes)
{
    if (!closes) {
        // The member is emptied as the node goes, so a later call with true makes a new one; the
        // test below keeps a second key from being added.
        removeChild(std::exchange(m_backKey, {}));
    } else if (!m_backKey) {
        m_backKey = QVToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(m_backKey, kBackKeyZOrder);
    }
}

// The content refuses touches while the dialog closes, yet it is still on screen: the dialog takes them in its
// place, without a click, so that nothing below answers a tap on the panel until the dialog has hidden.
bool QVModalDialog::touchBegan(const Touch& touch)
{
    if (!isVisible() || !isEnabled())
        return false;
    if (m_content->containsTouchLocation(touch))
        return m_closing && Nodes::isVisibleInParent(this);
    return RQLayer::touchBegan(touch);
}

void QVModalDialog::show(int type)
{
    // This also ignores a call during closing, as the dialog stays visible until its hide timer
    // ends.
    if (isVisible())
        return;
    m_animationType = type;
    m_shown = false;
    m_closing = false;
    m_contentNode->setVisible(false);
    m_content->restoreSavedEnabled(true);
    setVisible(true);
    coverWindowWithMask();
    doShowMaskLayer();
    doShowAnimation(type);
}

void QVModalDialog::coverWindowWithMask()
{
    // The window is converted into the dialog's own space at each show, so the mask still covers
    // the screen after the dialog was moved or scaled.
    const Rect window = transformRect(getWorldToNodeTransform(), windowRect());
    m_mask->setPosition(window.origin);
    m_mask->setContentSize(window.size);
}

void QVModalDialog::doShowMaskLayer()
{
    fadeMaskTo(m_maskOpacity);
}

void QVModalDialog::doHideMaskLayer()
{
    fadeMaskTo(0);
}

void QVModalDialog::fadeMaskTo(std::uint8_t opacity)
{
    // An unfinished fade would go on changing the opacity against the new one, for instance when
    // the dialog closes while it still fades in.
    m_mask->stopAllActions();
    m_mask->runAction(fadeTo(m_maskSeconds, opacity));
}

void QVModalDialog::doShowAnimation(int type)
{
    const float scale = m_content->getSavedScale();
    m_contentNode->stopAllActions();
    m_contentNode->setScale(0.5f * scale);
    if (Action* grow = growth(type, scale)) {
        m_content->runActionFadeInSavedOpacity(0.3f);
        // `show` hid the content node, and this sequence makes it visible again. The action holds
        // the dialog weakly, because the dialog owns the node that runs it; the lock then keeps
        // the dialog alive during the callback.
        m_contentNode->runAction(sequence(vellory::show(), grow, call([dialog = WeakPtr(this)] {
                                              if (const RefPtr<QVModalDialog> held = dialog.lock())
                                                  held->onDialogShown();
                                          })));
    }
}

void QVModalDialog::onDialogShown()
{
    m_shown = true;
    notify(m_onShown, this);
}

void QVModalDialog::invokeOrClose()
{
    // The back button has precedence over the close button. With neither, or without a click
    // handler on it, the dialog closes directly; a button that is disabled or hidden blocks the
    // request, and the dialog stays open.
    Node* node = Nodes::findChildByTag(m_contentNode, QVToolbar::kBackButtonTag);
    if (!node)
        node = Nodes::findChildByTag(m_contentNode, QVToolbar::kCloseButtonTag);

    const RQBase* button = convertToRQBase(node);
    if (!button || !button->getOnClick())
        close();
    else if (button->isEnabled() && Nodes::isVisibleInParent(node))
        notify(button->getOnClick(), node, nullptr);
}

void QVModalDialog::close(int type)
{
    // The first call disables the content, so a second one returns here, as does a call before the
    // first `show`.
    if (!m_content || !m_content->isEnabled())
        return;
    // The close callback may drop the last other reference to the dialog, and the steps after it
    // still use members.
    const RefPtr<QVModalDialog> hold = this;
    m_content->setEnabled(false, true);
    m_closing = true;
    // Must come before `doCloseHide`, whose hide and removal timers run on the dialog itself and
    // would be stopped too.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == kAsShown ? m_animationType : type);
}

void QVModalDialog::doEventClosed()
{
    notify(m_onClose, this);
}

void QVModalDialog::doCloseHide()
{
    runAction(sequence(delay(kHideAfterSeconds), hide()));
    if (m_removeAfterClosing)
        runActionDelayRemoveSelf(kRemoveAfterSeconds);
}

void QVModalDialog::doCloseAnimation(int type)
{
    const float scale = m_content->getSavedScale();
    // Cuts off a show animation that is still running; its final call is lost with it, so
    // `onDialogShown` doesn't run for a dialog closed early.
    m_contentNode->stopAllActions();
    // Another type runs nothing here, and the content disappears with the dialog when the hide
    // timer ends.
    switch (static_cast<QVModalDialogAnimationType>(type)) {
    case QVModalDialogAnimationType::Pop:
        m_content->runActionFadeOut(0.2f, 0.2f, false);
        m_contentNode->runAction(sequence(scaleTo(0.2f, 1.3f * scale), scaleTo(0.2f, 0.1f * scale), hide()));
        break;
    case QVModalDialogAnimationType::EaseBack:
        m_content->runActionFadeOut(0.2f, 0.3f, false);
        m_contentNode->runAction(sequence(spawn(fadeOut(0.5f), easeBackIn(scaleTo(0.5f, 0.5f))), hide()));
        break;
    }
}

} // namespace vellory
