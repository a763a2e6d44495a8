// A picture button: it may bear a title, fidget while it waits, and bounce or squash and make a sound when pressed.
#pragma once

#include "framework/widgets/RQSpriteImageView.h"

namespace vellory {

class Label;

/// Its animations are relative to the scale that it had when its scene's entrance finished.
class RQButton : public RQSpriteImageView {
public:
    enum class ClickAniType { None = 0, Bounce = 1, Squash = 2 };
    enum class NormalAniType { None = 0, Bounce = 1, Breathe = 2, Wobble = 3 };

    static RQButton* create() { return makeInitialised<RQButton>(); }
    static RQButton* create(const std::string& file);
    RQButton();
    ~RQButton() override;

    /// What new buttons start with.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(std::string name) { s_defaultClickSoundName = std::move(name); }

    ClickAniType getClickAniType() const { return m_clickAni; }
    void setClickAniType(ClickAniType type);
    NormalAniType getNormalAniType() const { return m_normalAni; }
    void setNormalAniType(NormalAniType type);
    /// The key of a registered effect; empty for none.
    const std::string& getClickSoundName() const { return m_clickSound; }
    void setClickSoundName(std::string name) { m_clickSound = std::move(name); }

    void playNormalAni();
    /// Hops up and down now and then, to catch the eye.
    void playJumpAni();

    /// Null until one of the title calls has made it.
    Label* getTitleControl() const;
    void setTitle(const std::string& text);
    /// These two do nothing once the button has a title label.
    void setTitle(const std::string& text, const std::string& fontFile, float size, Color3 color = kWhite);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float size, Color3 color = kWhite);
    void setTitleFont(const std::string& fontFile);
    void setTitleColor(Color3 color);
    void setTitleFontSize(float size);

    bool doEventTouchAble(Node* node, RQTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, RQTouchEvent* event) override;
    void doEventClick(Node* node, RQTouchEvent* event) override;
    void doEventTouchEnded(Node* node, RQTouchEvent* event) override;
    void onEnterTransitionDidFinish() override;

private:
    Label& requireTitle();
    void attachTitle(Label* label);
    void playClickBounce();
    void squash();
    void springBack(Action* spring);

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    ClickAniType m_clickAni = s_defaultClickAniType;
    NormalAniType m_normalAni = s_defaultNormalAniType;
    std::string m_clickSound = s_defaultClickSoundName;
    RefPtr<Label> m_title;
    bool m_pressed = false;
};

} // namespace vellory
