// A layer of corner buttons that report to one callback. It works the music button and answers the device's keys.
#pragma once

#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

class QVToolbar : public RQLayer {
public:
    static constexpr int kMainButtonTag = 3101;
    /// Mutes and unmutes the music and the effects together.
    static constexpr int kMusicButtonTag = 3102;
    /// The back key presses the back button, or else the second back button, or else the close button.
    static constexpr int kBackButtonTag = 3103;
    static constexpr int kCloseButtonTag = 3104;
    static constexpr int kSecondBackButtonTag = 3105;

    static QVToolbar* create(TouchCallback onClick = {}) { return makeInitialised<QVToolbar>(std::move(onClick)); }
    /// A toolbar without buttons that only catches the back key.
    static QVToolbar* createBackKey(std::function<void()> onBackKey);
    bool init() override { return init({}); }
    virtual bool init(TouchCallback onClick);

    /// Null when the picture cannot be loaded.
    RQButton* addButton(const std::string& file, Vec2 position, int tag, float scale = 1,
                        const std::string& selectedSuffix = {}, const std::string& selectedExt = {}, int zOrder = 0,
                        int touchPriority = 0);
    RQButton* getButtonByTag(int tag) const { return dynamic_cast<RQButton*>(getChildByTag(tag)); }
    virtual void onMenuButtonClick(Node* button, RQTouchEvent* event);

    void setMusicButtonFile(std::string onFile, std::string offFile);
    /// Has the music button show whether the music is on.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// For all toolbars.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }
    static bool isBackKeyEnabled() { return s_backKeyEnabled; }
    /// On, the back key presses its button even while that is hidden.
    void setInvisibleBackKey(bool invisible) { m_invisibleBackKey = invisible; }
    void setOnBackKey(std::function<void()> callback) { m_onBackKey = std::move(callback); }
    virtual void onKeyReleased(KeyEvent& event);

    void onEnter() override;

private:
    void pressBackKey();
    RQButton* findBackKeyTarget() const;

    static inline bool s_backKeyEnabled = true;

    TouchCallback m_onButtonClick;
    std::function<void()> m_onBackKey;
    std::string m_musicOnFile;
    std::string m_musicOffFile;
    bool m_invisibleBackKey = false;
};

} // namespace vellory
