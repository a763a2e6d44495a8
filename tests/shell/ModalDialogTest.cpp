/*
 * Shows a dialog created with false as its second argument and checks that a tap outside its
 * content still does not reach the square below, though the mask is invisible and the pixel there
 * stays white.
 */
#include "shell/ModalDialog.h"

#include "support/WidgetTest.h"

namespace vellory {
namespace {

using ModalDialogTest = WidgetTest;

TEST_F(ModalDialogTest, BlocksTouchesAsAnyDialogButLeavesTheScreenUndimmed)
{
    constexpr Vec2 kOutside{600, 600};
    RQSprite* below = addSquare(kOutside);
    // This note would turn up in heard() if the tap got through.
    below->setOnClick(note("below"));
    RQSprite* content = RQSprite::create(kSquare);
    content->setPosition({300, 300});

    ModalDialog* dialog = show(ModalDialog::create(content, false));
    dialog->show();
    step(1);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_FALSE(dialog->getMask()->isVisible());
    EXPECT_THAT(pixelAt(kOutside), IsColor(Paint::kWhite));
    tap(kOutside);
    EXPECT_THAT(heard(), testing::IsEmpty());
}

} // namespace
} // namespace vellory
