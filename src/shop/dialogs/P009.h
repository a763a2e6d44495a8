// The role dialog, the owner's diary: her portrait and attributes, her skills, and the titles whose crowns she may
// wear.
#pragma once

#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class P009 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p009_role.json";

    static P009* create(P009Delegate& delegate) { return makeInitialised<P009>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
    void close() override;
};

} // namespace vellory
