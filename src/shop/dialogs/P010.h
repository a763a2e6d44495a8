// The course dialog: the four course games with the level reached in each, and the buttons that start them.
#pragma once

#include "shop/dialogs/ShopDialog.h"

namespace vellory {

class P010 : public ShopDialog {
public:
    static constexpr const char* kDocument = "game/json/p010_course.json";
    /// A flag in the settings store: a course game has been started since the welcome scene.
    static constexpr const char* kAutoShowKey = "auto_show_course";

    static P010* create(P009Delegate& delegate) { return makeInitialised<P010>(delegate); }
    using ShopDialog::init;
    bool init(P009Delegate& delegate);

    void show() override;
    void updateCourseInfo();

private:
    void initMiniGameBegin();
    void initCourseProgress();
    /// Cards count from 1.
    void updateCard(int card);
};

} // namespace vellory
