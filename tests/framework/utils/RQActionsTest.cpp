/*
 * Checks actions that change a node, stop a sound or wait for a random time when run as steps of a
 * sequence. Time moves only through step(), so a test can look just before and just after the
 * moment a step is due.
 */
#include "framework/utils/RQActions.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "framework/widgets/RQLayer.h"
#include "support/EngineTest.h"
#include "support/SilentMp3.h"

#include <set>

namespace vellory {
namespace {

using RQActionsTest = EngineTest;

TEST_F(RQActionsTest, InstantStepsActOnTheRightNodeAtTheRightMoment)
{
    RQLayer *target = show(RQLayer::create()), *child = RQLayer::create();
    target->addChild(child);
    Node* other = show(Node::create());
    // Looped, because the file lasts one second and would otherwise end by itself about when the
    // action is meant to stop it.
    const int hum = AudioPlayer::getInstance().play(writeText("hum.mp3", silentMp3(1)), true);
    // The steps between the two delays take no time, so all of them are done in the update that
    // passes 1 s. Hide and Show act on the node they are given, the others on the node that runs
    // the sequence; the second argument of SetEnabled takes in the children.
    target->runAction(sequence(delay(1), RQActionHide::create(other), RQActionSetEnabled::create(false, true),
                               RQActionSetZOrder::create(7), RQActionSetUserTag::create(2.5f),
                               RQActionStopEffect::create(hum), delay(1), RQActionShow::create(other)));

    step(0.9f);
    EXPECT_TRUE(other->isVisible() && child->isEnabled());
    EXPECT_EQ(AudioPlayer::getInstance().getState(hum), AudioState::Playing);
    step(0.2f);
    EXPECT_FALSE(other->isVisible() || child->isEnabled());
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(target->getLocalZOrder(), 7);
    EXPECT_EQ(target->getUserTag(), 2.5f);
    EXPECT_EQ(AudioPlayer::getInstance().getState(hum), AudioState::Unknown);
    step(1);
    EXPECT_TRUE(other->isVisible());
}

TEST_F(RQActionsTest, StepsPassOverANodeThatIsGoneOrPlain)
{
    Node* plain = show(Node::create());
    // Nothing here keeps the node to be hidden, and a plain node has neither an enabled state nor
    // a user tag. The final hide() shows that the sequence reached its end regardless.
    plain->runAction(sequence(delay(0.5f), RQActionHide::create(Node::create()), RQActionSetEnabled::create(false),
                              RQActionSetUserTag::create(1), hide()));
    step(1);
    EXPECT_FALSE(plain->isVisible());
}

TEST_F(RQActionsTest, RandomDelayDrawsANewTimeForEveryRun)
{
    EXPECT_EQ(RQActionDelayTimeRandom::create(1, 1)->getDuration(), 1);

    std::set<float> waits;
    auto* wait = RQActionDelayTimeRandom::create(1, 2);
    // The same delay object runs ten times, and its duration is read after each wait. If it drew
    // its time only once, the set would hold a single value.
    scene().runAction(repeat(sequence(wait, call([&] { waits.insert(wait->getDuration()); })), 10));
    // Ten waits of less than 2 s each are sure to fit into 20 s.
    step(20);
    EXPECT_GT(waits.size(), 5u);
    // The lower bound can be drawn, the upper one cannot.
    EXPECT_THAT(waits, testing::Each(testing::AllOf(testing::Ge(1), testing::Lt(2))));
}

} // namespace
} // namespace vellory
