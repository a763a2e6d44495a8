// The achievements dialog: how far each of the five has come, and the accessory to claim at its next target.
#pragma once

#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class P004 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p004_achievement.json";

    static P004* create(P009Delegate& delegate) { return makeInitialised<P004>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
    void updateProgress();
};

} // namespace vellory
