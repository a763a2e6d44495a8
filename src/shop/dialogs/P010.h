// The course dialog: the four course games with the level reached in each, and the buttons that start them.
#pragma once

#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class P010 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p010_course.json";

    static P010* create(P009Delegate& delegate) { return makeInitialised<P010>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
};

} // namespace vellory
