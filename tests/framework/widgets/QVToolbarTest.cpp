/*
 * Exercises toolbars and the popup menu by tapping, pressing keys and stepping time, then compares
 * the log of notes with the expected order of events. Buttons log their tags as numbers, such as
 * 3101 for the main button of the menu, 3102 for the music button and 3105 for the second back
 * button. Mute state and the back key switch are static, so the tests that change them set them
 * back.
 */
#include "framework/utils/Audio.h"
#include "framework/widgets/QVPopupMenu.h"
#include "support/FakeHost.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

class Toolbar : public WidgetTest {
protected:
    TouchCallback noteTag()
    {
        return [this](Node* button, RQTouchEvent*) { note(std::to_string(button->getTag()))(); };
    }

    /// Closed, in the top right corner: buttons 1 and 2 in its row, 3 and the fixed 4 in its column.
    QVPopupMenu* showMenu()
    {
        // The menu is not told of this picture; it shows it by itself on the main button while it
        // is open.
        writePicture("square_opened.png", 100, 100, Paint::kRed);
        QVPopupMenu* menu = QVPopupMenu::create(noteTag());
        // Squares of 100 at half scale are 50 wide and stand 60 apart, so the open row has its
        // buttons at 640 and 580, and the column at 1240 and 1180.
        menu->setMainButton(kSquare, kCorner, QVToolbar::kMainButtonTag, 0.5f);
        menu->addHorizontalButton(kSquare, 1, 0.5f);
        menu->addHorizontalButton(kSquare, 2, 0.5f);
        menu->addVerticalButton(kSquare, 3, 0.5f);
        menu->addFixedVerticalButton(kSquare, 4, 0.5f);
        return show(menu);
    }

    static constexpr Vec2 kCorner{700, 1300};
};

TEST_F(Toolbar, TheMusicButtonMutesEverythingAndShowsIt)
{
    QVToolbar* toolbar = QVToolbar::create(noteTag());
    toolbar->addButton(kSquare, kCorner, QVToolbar::kMusicButtonTag);
    toolbar->setMusicButtonFile(writePicture("on.png", 80, 80, Paint::kGreen), "");
    // This file is not named to the toolbar either, so the red button proves that it falls back on
    // a default picture for the muted state.
    writePicture("button/music_def_off.png", 80, 80, Paint::kRed);
    // Set before the toolbar is shown, so that the button starts out with the green picture.
    Audio::setIsBGMusicMute(false);
    show(toolbar);
    EXPECT_THAT(pixelAt(kCorner), IsColor(Paint::kGreen));

    tap(kCorner);
    EXPECT_TRUE(Audio::getIsBGMusicMute() && Audio::getIsEffectMute());
    EXPECT_THAT(pixelAt(kCorner), IsColor(Paint::kRed));
    tap(kCorner);
    EXPECT_FALSE(Audio::getIsBGMusicMute() || Audio::getIsEffectMute());
    EXPECT_EQ(heard(), (Heard{"3102", "3102"}));
}

TEST_F(Toolbar, OnePressOfTheBackKeyActsOnceAndNotAgainAtOnce)
{
    show(QVToolbar::createBackKey(note("lower")));
    QVToolbar* top = show(QVToolbar::create(noteTag()));
    top->addButton(kSquare, kCorner, QVToolbar::kCloseButtonTag);
    // Both buttons lie on the same spot, but the back key presses this one and not the close
    // button.
    RQButton* back = top->addButton(kSquare, kCorner, QVToolbar::kSecondBackButtonTag);
    const auto backKeyAfter = [this](float seconds) {
        step(seconds);
        pressKey(Key::Back);
        return heard();
    };
    EXPECT_EQ(backKeyAfter(0), Heard{"3105"});
    // The press after 0.5 seconds is ignored and does not restart the pause: the next comes only
    // 0.4 seconds later, but 0.9 after the accepted one, and counts.
    EXPECT_EQ(backKeyAfter(0.5f), Heard{});
    EXPECT_EQ(backKeyAfter(0.4f), Heard{"3105"});

    back->setVisible(false);
    // A visible toolbar keeps the key from the one below even when its back button is hidden and
    // nothing is pressed.
    EXPECT_EQ(backKeyAfter(1), Heard{});
    top->setInvisibleBackKey(true);
    EXPECT_EQ(backKeyAfter(1), Heard{"3105"});
    // Once the toolbar itself is hidden, the key goes on to the lower one, even though hidden
    // buttons are allowed.
    top->setVisible(false);
    EXPECT_EQ(backKeyAfter(1), Heard{"lower"});
}

TEST_F(Toolbar, TheMenuKeyEndsTheAppEvenWhileTheBackKeyIsOff)
{
    FakeHost host;
    show(QVToolbar::createBackKey(note("back")));
    show(QVToolbar::create());
    QVToolbar::setBackKeyEnabled(false);
    pressKey(Key::Back);
    pressKey(Key::Menu);
    // The switch is static and would otherwise stay off for the tests that follow.
    QVToolbar::setBackKeyEnabled(true);
    EXPECT_EQ(heard(), Heard{});
    // Two toolbars are shown, yet the host gets a single message.
    EXPECT_THAT(host.takeSent(), testing::ElementsAre("16:"));
}

TEST_F(Toolbar, AMenuOpensTowardsTheMiddleAndClosesUpToItsFixedButtons)
{
    QVPopupMenu* menu = showMenu();
    const auto expectClosed = [&] {
        EXPECT_FALSE(menu->getButtonByTag(2)->isVisible());
        // Closed, the fixed button moves up from 1180 to 1240, the first place below the main
        // button.
        EXPECT_THAT(menu->getButtonByTag(4)->getPosition(), IsAt(700, 1240));
        EXPECT_THAT(pixelAt(700, 1240), IsColor(Paint::kWhite));
        EXPECT_THAT(pixelAt(kCorner), IsColor(Paint::kWhite));
    };
    expectClosed();

    tap(kCorner);
    step(0.25f);
    EXPECT_THAT(menu->getButtonByTag(2)->getPosition(), IsAt(580, 1300));
    EXPECT_THAT(menu->getButtonByTag(4)->getPosition(), IsAt(700, 1180));
    EXPECT_THAT(pixelAt(kCorner), IsColor(Paint::kRed));
    // Pressing a button of the row leaves the menu open, so a second tap on the main button is
    // needed to close it.
    tap({580, 1300});
    tap(kCorner);
    step(0.25f);
    expectClosed();
    EXPECT_EQ(heard(), (Heard{"3101", "2", "3101"}));

    menu->openMenu();
    // Closing in the middle of opening must end in the same place as closing a menu at rest.
    menu->closeMenu(false, true);
    step(0.25f);
    expectClosed();
}

TEST_F(Toolbar, WithAutoCloseATouchClosesTheMenuAndStillArrives)
{
    addSquare({100, 100})->setOnClick(note("below"));
    QVPopupMenu* menu = showMenu();
    menu->setAutoCloseMenu(true);
    menu->setCloseMenuCallBack(note("closed"));
    menu->openMenu();
    tap({100, 100});
    tap({100, 100});
    // The first tap runs the close callback, reports the main button and still reaches the square;
    // the second finds the menu closed and reaches just the square.
    EXPECT_EQ(heard(), (Heard{"closed", "3101", "below", "below"}));
}

TEST_F(Toolbar, AButtonRemovedFromAnOpenMenuGoesOnceTheMenuHasClosed)
{
    QVPopupMenu* menu = showMenu();
    menu->openMenu();
    menu->removeItem(1);
    step(0.4f);
    // The menu no longer counts as open, but the button stays until the closing animation is over.
    EXPECT_FALSE(menu->isOpened());
    EXPECT_NE(menu->getButtonByTag(1), nullptr);
    step(0.2f);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);

    menu->openMenu();
    step(0.25f);
    // Button 2 has moved up from 580 into the place of the removed one.
    EXPECT_THAT(menu->getButtonByTag(2)->getPosition(), IsAt(640, 1300));
}

} // namespace
} // namespace vellory
