// The role dialog, the owner's diary: her portrait and attributes, her skills, and the titles whose crowns she may
// wear.
#pragma once

#include "shop/dialogs/Honours.h"
#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class ParticleSystem;

class P009 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p009_role.json";

    static P009* create(P009Delegate& delegate) { return makeInitialised<P009>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
    void close() override;

    void updateUserInfoShow();
    void updatePortrait();
    /// Turns to the skills' page, or to the titles'.
    void setIsShowSkill(bool skills);
    /// Crown 0 is none.
    void putonCrown(int crown, bool save);
    /// Blinks a crown on the portrait, earned or not, and leaves the portrait bare.
    void reviewCrown(int crown);

private:
    void initButtons();
    void initPortrait();
    void initLabels(const Title& title);
    void initTitle(const Title& title);

    void updateSkill(const Title& title);
    void updateTitle(const Title& title);
    void wear(const Title& title);
    void stopSparkle(const Title& title);
    RQSprite& showCrown(int crown);

    int m_shownCrown = 0;
    /// On each title that is new.
    std::array<WeakPtr<ParticleSystem>, std::size(kTitles)> m_sparkles;
};

} // namespace vellory
