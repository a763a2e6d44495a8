/*
 * Opens modal dialogs over two clickable squares and follows, through a log of notes, who receives
 * each touch or key press. One square lies under the dialog's content and one beside it, which
 * separates touches on the content from touches on the mask. Time is stepped by hand, so the tests
 * can look into the middle of the opening and closing animations.
 */
#include "framework/widgets/QVModalDialog.h"

#include "framework/widgets/QVToolbar.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

constexpr Vec2 kInside{300, 300};
constexpr Vec2 kOutside{600, 600};

class Dialog : public WidgetTest {
protected:
    Dialog()
    {
        // These squares are added before any dialog is shown, so they lie below it, and their
        // notes reveal a touch that got through.
        for (const Vec2& spot : {kInside, kOutside})
            addSquare(spot)->setOnClick(note("below"));
        m_content->setPosition(kInside);
        m_content->setScale(2);
    }

    // Steps well past the opening animation, so that the dialog is fully shown when it is
    // returned.
    QVModalDialog* open(bool removeAfterClosing = false)
    {
        QVModalDialog* dialog = show(QVModalDialog::create(m_content, removeAfterClosing));
        dialog->setOnDialogClose(note("closing"));
        dialog->show();
        step(1);
        return dialog;
    }

    RQSprite* m_content = RQSprite::create(kSquare);
};

TEST_F(Dialog, EitherAnimationShowsDimsClosesAndCanShowAgain)
{
    QVModalDialog* dialog = show(QVModalDialog::create(m_content, false), {50, 0});
    dialog->setOnDialogShown(note("shown"));
    using enum QVModalDialogAnimationType;
    // EaseBack runs again after Pop to show that neither animation leaves a state behind that
    // spoils the next opening.
    for (const auto type : {EaseBack, Pop, EaseBack}) {
        dialog->show(type);
        step(0.3f);
        EXPECT_TRUE(dialog->isShowing() && !dialog->isShown());
        step(0.25f);
        EXPECT_TRUE(dialog->isShown() && m_content->isEnabled());
        EXPECT_EQ(heard(), Heard{"shown"});
        // The dialog sits 50 to the right, so the doubled content reaches from 250 to 450 across
        // and up to 400; this point is near its corner and white only at full size.
        EXPECT_THAT(pixelAt(440, 390), IsColor(Paint::kWhite));
        // The white square is dimmed from 255 to 105 by the mask, which covers the window from its
        // origin although the dialog itself is moved.
        EXPECT_THAT(pixelAt(kOutside), IsColor({105, 105, 105, 255}));
        EXPECT_THAT(dialog->getMask()->convertToWorldSpace({0, 0}), IsAt(0, 0));

        dialog->close();
        step(0.65f);
        EXPECT_FALSE(dialog->isShowing());
    }
}

TEST_F(Dialog, KeepsTouchesFromWhatLiesBelowUntilOutsideClosingIsSwitchedOff)
{
    QVModalDialog* dialog = open();
    tap(kInside);
    // Before the setting is touched, a tap outside neither closes the dialog nor reaches the
    // square. Switching it off lets the tap through, and switching it on makes the tap close the
    // dialog.
    tap(kOutside);
    EXPECT_EQ(heard(), Heard{});

    dialog->setClickOutsideClose(false);
    tap(kOutside);
    EXPECT_EQ(heard(), Heard{"below"});

    dialog->setClickOutsideClose(true);
    tap(kInside);
    EXPECT_EQ(heard(), Heard{});
    tap(kOutside);
    // The second tap meets a dialog that is already closing: it is swallowed and reports no second
    // closing.
    tap(kOutside);
    EXPECT_EQ(heard(), Heard{"closing"});
}

TEST_F(Dialog, WhileClosingTakesTheTouchesItsOpenStateTookUntilItHides)
{
    QVModalDialog* dialog = open();
    dialog->close();
    EXPECT_EQ(heard(), Heard{"closing"});
    step(0.1f);
    tap(kInside);
    tap(kOutside);
    EXPECT_EQ(heard(), Heard{});

    step(0.5f);
    ASSERT_FALSE(dialog->isShowing());
    tap(kInside);
    EXPECT_EQ(heard(), Heard{"below"});
}

TEST_F(Dialog, TheBackKeyClosesTheTopDialogWhichThenRemovesItself)
{
    const WeakPtr<QVModalDialog> lower = open(true);
    // The first content already belongs to the lower dialog, so the upper one needs its own.
    m_content = RQSprite::create(kSquare);
    const WeakPtr<QVModalDialog> upper = open(true);
    pressKey(Key::Back);
    step(0.8f);
    EXPECT_EQ(upper.get(), nullptr);
    EXPECT_EQ(heard(), Heard{"closing"});

    lower->setKeyEscapeClose(false);
    // The wait makes sure that the silence does not come from pressing the key again too soon.
    step(1);
    pressKey(Key::Back);
    EXPECT_EQ(heard(), Heard{});
}

TEST_F(Dialog, PrefersPressingTheContentsCloseButton)
{
    RQSprite* alternate = addSquare({}, m_content);
    alternate->setTag(QVToolbar::kCloseButtonTag);
    alternate->setOnClick(note("alternate"));
    QVModalDialog* dialog = open();
    dialog->invokeOrClose();
    EXPECT_EQ(heard(), Heard{"alternate"});

    RQSprite* button = addSquare({}, alternate);
    button->setTag(QVToolbar::kBackButtonTag);
    button->setOnClick(note("button"));
    // The back button wins over the close button, although it lies deeper in the tree.
    dialog->invokeOrClose();
    alternate->setVisible(false);
    // With its parent hidden the button is not pressed, but the dialog does not close either; it
    // closes once the button has no click handler.
    dialog->invokeOrClose();
    EXPECT_EQ(heard(), Heard{"button"});

    button->setOnClick(nullptr);
    dialog->invokeOrClose();
    EXPECT_EQ(heard(), Heard{"closing"});
}

} // namespace
} // namespace vellory
