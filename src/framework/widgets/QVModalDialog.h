// Wraps a content node as a dialog: dims the screen behind it, keeps touches from what lies below, and animates it
// in and out. It starts hidden.
#pragma once

#include "engine/scene/LayerColor.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

enum class QVModalDialogAnimationType { Pop = 1, EaseBack = 2 };

class QVModalDialog : public RQLayer {
public:
    using Callback = std::function<void(QVModalDialog*)>;

    /// For `close`: the animation that the dialog was shown with.
    static constexpr int kAsShown = -1;

    /// Null without content.
    static QVModalDialog* create(RQBase* content, bool removeAfterClosing = true);
    using RQLayer::init;
    virtual bool init(RQBase* content, bool removeAfterClosing);

    void show(QVModalDialogAnimationType type = QVModalDialogAnimationType::EaseBack) { show(static_cast<int>(type)); }
    virtual void show(int type);
    virtual void close(int type = kAsShown);
    /// Presses the content's close button, so that its owner's closing logic runs; without one, closes.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// The show animation has finished too.
    bool isShown() const { return isVisible() && m_shown; }
    Node* getContentNode() const { return m_contentNode; }
    LayerColor* getMask() const { return m_mask; }

    /// Switching it off lets taps outside the content through to the nodes below.
    void setClickOutsideClose(bool closes);
    void setOnClickOutside(TouchCallback callback) { setOnClick(std::move(callback)); }
    /// On at first.
    void setKeyEscapeClose(bool closes);
    void setMaskOpacity(std::uint8_t opacity) { m_maskOpacity = opacity; }
    void setMaskDuration(float seconds) { m_maskSeconds = seconds; }
    void setOnDialogShown(Callback callback) { m_onShown = std::move(callback); }
    /// Runs as closing starts.
    void setOnDialogClose(Callback callback) { m_onClose = std::move(callback); }

    bool touchBegan(const Touch& touch) override;

protected:
    virtual void doShowMaskLayer();
    virtual void doShowAnimation(int type);
    virtual void onDialogShown();
    virtual void doHideMaskLayer();
    virtual void doEventClosed();
    virtual void doCloseHide();
    virtual void doCloseAnimation(int type);

private:
    void adoptContent(RQBase& content);
    void coverWindowWithMask();
    void fadeMaskTo(std::uint8_t opacity);

    RQBase* m_content = nullptr;
    RefPtr<Node> m_contentNode;
    RefPtr<LayerColor> m_mask;
    WeakPtr<Node> m_backKey;
    std::uint8_t m_maskOpacity = 150;
    float m_maskSeconds = 0.5f;
    int m_animationType = 0;
    bool m_removeAfterClosing = false;
    bool m_shown = false;
    bool m_closing = false;
    Callback m_onShown;
    Callback m_onClose;
};

} // namespace vellory
