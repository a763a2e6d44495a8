/*
 * Drives one button through taps, drags and stepped time, and samples its scale at chosen moments
 * of the click and idle animations. The button has a scale of 2 from the start, so an animation
 * that ignored the scale it was given would show up in the numbers.
 */
#include "framework/widgets/RQButton.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentSoundDevice.h"
#include "engine/text/Label.h"
#include "framework/utils/Audio.h"
#include "support/SilentMp3.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

constexpr Vec2 kSpot{300, 300};

class Button : public WidgetTest {
protected:
    Button()
    {
        m_button->setScale(2);
        m_button->setOnClick(note("click"));
        show(m_button, kSpot);
    }

    RQButton* m_button = RQButton::create(kSquare);
};

TEST_F(Button, ATapDuringTheBounceIsNeitherHeardNorReported)
{
    // The device reports played sounds to the same log as the click, which makes their order
    // visible.
    AudioPlayer::getInstance().setDevice(std::make_unique<SilentSoundDevice>(note("sound")));
    Audio::addEffect("pop", writeText("pop.mp3", silentMp3(0.1)));
    m_button->setClickAniType(RQButton::ClickAniType::Bounce);
    m_button->setClickSoundName("pop");

    tap(kSpot);
    step(0.1f - kFrame);
    // The bounce peaks at 1.2 times the button's own scale, about 0.1 seconds after the tap.
    EXPECT_NEAR(m_button->getScale(), 2.4f, 0.07f);
    tap(kSpot);
    EXPECT_EQ(heard(), (Heard{"sound", "click"}));

    step(0.6f);
    EXPECT_EQ(m_button->getScale(), 2);
    m_button->setClickSoundName("");
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{"click"});
    Audio::clearAllEffect();
    // The player is a singleton that outlives this test, so the device that still writes to the
    // fixture's log is exchanged.
    AudioPlayer::getInstance().setDevice(std::make_unique<SilentSoundDevice>());
}

TEST_F(Button, TheSquashFollowsTheFingerOnAndOffWithoutMovingTheButton)
{
    m_button->setClickAniType(RQButton::ClickAniType::Squash);
    const auto settledScale = [this] {
        step(0.7f);
        return m_button->getScaleXY();
    };
    touchDown(kSpot);
    // Pressed, the button is 1.1 times as wide and 0.8 times as high: 2.2 by 1.6.
    EXPECT_THAT(settledScale(), IsAt(2.2f, 1.6f));
    // The button covers 200 to 400 across, so 600 is off it and 320 is on it again, though not
    // where the finger first went down.
    touchMove({600, 300});
    EXPECT_THAT(settledScale(), IsAt(2, 2));
    touchMove({320, 300});
    EXPECT_THAT(settledScale(), IsAt(2.2f, 1.6f));
    touchUp({320, 300});
    EXPECT_THAT(settledScale(), IsAt(2, 2));
    EXPECT_THAT(m_button->getPosition(), IsAt(300, 300));
}

TEST_F(Button, TheIdleAnimationRestsForAClickAndStartsAgain)
{
    m_button->setNormalAniType(RQButton::NormalAniType::Breathe);
    m_button->setClickAniType(RQButton::ClickAniType::Bounce);
    step(1);
    EXPECT_NEAR(m_button->getScale(), 1.6f, 0.02f);
    tap(kSpot);
    // The bounce brings the scale back to 2, and one second later the idle animation is again at
    // its low point of 0.8 * 2 = 1.6.
    step(0.6f);
    EXPECT_NEAR(m_button->getScale(), 2, 0.02f);
    step(1);
    EXPECT_NEAR(m_button->getScale(), 1.6f, 0.02f);
}

TEST_F(Button, TheTitleIsCentredHiddenWhenEmptyAndStyledOnlyOnce)
{
    m_button->setTitle("");
    // The label exists even for an empty title and is kept, so this reference shows the later
    // changes.
    const Label& title = *m_button->getTitleControl();
    EXPECT_FALSE(title.isVisible());

    m_button->setTitle("Play");
    // A title is already there, so this call must not replace its text.
    m_button->setTitleSystemFont("Stop", "", 40);
    EXPECT_TRUE(title.isVisible());
    EXPECT_EQ(title.getString(), "Play");
    EXPECT_THAT(title.getPosition(), IsAt(50, 50));
}

} // namespace
} // namespace vellory
