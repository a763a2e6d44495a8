// The achievements dialog: how far each of the five has come, and the accessory to claim at its next target.
#pragma once

#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class RQSprite;

class P004 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p004_achievement.json";

    static P004* create(P009Delegate& delegate) { return makeInitialised<P004>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
    void updateProgress();

private:
    // Achievements count from 1.
    void initRow(int number);
    void updateRow(int number);
    void updateButton(int number);
    void markCompleted(int number);
    void onGet(int number);
    void claim(int number);

    RQSprite& getButton(int number) const;
    RQSprite& getReward(int number) const;
};

} // namespace vellory
