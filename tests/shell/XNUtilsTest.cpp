/*
 * Exercises the shell's helpers for particles, moving nodes between parents, restoring saved
 * properties and alerts. The fixture gives them the baked pack and a silent device whose file
 * names gather in played. Nodes are placed in a live scene, and the tests compare positions,
 * callbacks and sounds before and after a call or some frames.
 */
#include "shell/XNUtils.h"

#include "drive/Inspection.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentSoundDevice.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct XNUtilsTest : EngineTest {
    XNUtilsTest()
    {
        FileUtils::setResourceRoot(resourcePackFolder());
        AudioPlayer::getInstance().setDevice(
            std::make_unique<SilentSoundDevice>([this](const std::string& file) { played.push_back(file); }));
    }
    ~XNUtilsTest() override
    {
        // Common::sound is shared and outlives the test, so what it holds is released here. The
        // device goes next because its callback refers to played.
        Common::sound.releaseAll();
        AudioPlayer::getInstance().setDevice(nullptr);
    }

    // Finds a running node by the end of its picture's path. The null result is also used, to show
    // that an alert has gone.
    static Node* button(const char* picture)
    {
        for (Node* node : listNodes())
            if (pictureOf(*node).ends_with(picture) && node->isRunning())
                return node;
        return nullptr;
    }

    std::vector<std::string> played;
};

TEST_F(XNUtilsTest, AParticleAtTheMarkedPlaceStandsInTheMiddleOfItsParent)
{
    Node* parent = show(Node::create());
    parent->setContentSize({200, 100});
    // Without a position the particle goes to half of 200 by 100, which is (100, 50). A given
    // position is taken as it is, even at x = -1000.
    EXPECT_EQ(XNUtils::playParticle("particles/award.plist", parent)->getPosition(), Vec2(100, 50));
    EXPECT_EQ(XNUtils::playParticle("particles/award.plist", parent, {-1000, 5})->getPosition(), Vec2(-1000, 5));
    EXPECT_EQ(XNUtils::playParticle("", parent), nullptr);
    EXPECT_EQ(XNUtils::playParticle("particles/award.plist", nullptr), nullptr);
}

TEST_F(XNUtilsTest, ANodeMovedUnderAnotherParentLooksTheSame)
{
    Node* from = show(Node::create(), {100, 100});
    from->setScale(2);
    from->setRotation(30);
    Node* node = Node::create();
    node->setPosition({10, 0});
    node->setRotation(15);
    from->addChild(node, 7);
    Node* to = show(Node::create(), {300, 400});
    to->setScale(0.5f);
    to->setRotation(10);
    // The node's own origin in world space, taken before the move to compare with afterwards.
    const Vec2 place = node->convertToWorldSpace({});

    EXPECT_EQ(XNUtils::reorderNodeToOtherParent(node, to), node);
    EXPECT_EQ(node->getParent(), to);
    EXPECT_EQ(node->getLocalZOrder(), 7);
    // The world scale of 2 must survive under a parent scaled by 0.5, so the node's own scale
    // becomes 2 / 0.5 = 4. In the same way its world rotation of 30 + 15 = 45 becomes 45 - 10 = 35
    // under the new parent.
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
    EXPECT_FLOAT_EQ(RQUtils::getNodeToWorldScale(node).x, 2);
    EXPECT_NEAR(node->getRotation(), 35, 1e-3);
    EXPECT_NEAR(glm::distance(node->convertToWorldSpace({}), place), 0, 1e-3);
}

TEST_F(XNUtilsTest, OnlyAFrameworkNodeGoesBackToWhatItSaved)
{
    int calls = 0;
    Node* plain = show(Node::create(), {5, 5});
    // A plain Node has no saved properties, and the callback is not called for it even with a
    // duration of 0.
    XNUtils::restoreNodeToSavedProperty(
        plain, [&](Node*) { ++calls; }, 0);
    EXPECT_EQ(calls, 0);

    RQSprite* sprite = show(RQSprite::create(), {5, 5});
    sprite->saveCurrentProperties();
    sprite->setPosition({90, 40});
    sprite->setScale(3);
    XNUtils::restoreNodeToSavedProperty(
        sprite, [&](Node*) { ++calls; }, 0.5f);
    // 15 of the 30 frames that 0.5 s takes, so the callback is still to come. The next 18 frames
    // pass the end, and it must have been called exactly once.
    step(0.25f);
    EXPECT_EQ(calls, 0);
    step(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 5));
    EXPECT_EQ(sprite->getScale(), 1);
}

// One way to close an alert: how many buttons it has, which one is tapped and whether a listener
// is passed, then the answers and the closing sound expected of it.
struct AlertPress {
    int buttons;
    const char* button;
    bool listened;
    std::vector<std::string> answers;
    bool soundsClose;
};

TEST_F(XNUtilsTest, TheAlertAnswersByItsButtonsAndSoundsAsItCloses)
{
    // The sound depends on more than the button. With two buttons, confirm is silent and deny
    // sounds if somebody listens, while deny without a listener is silent too. A single confirm
    // button sounds either way.
    for (const AlertPress& press : {AlertPress{1, "confirm_icon.png", true, {"42 YES"}, true},
                                    {1, "confirm_icon.png", false, {}, true},
                                    {2, "confirm_icon.png", true, {"42 YES"}, false},
                                    {2, "deny_icon.png", true, {"42 NO"}, true},
                                    {2, "deny_icon.png", false, {}, false}}) {
        SCOPED_TRACE(testing::Message() << press.buttons << " " << press.button << " " << press.listened);
        std::vector<std::string> answers;
        const auto listen = [&](int tag, const char* text) { answers.push_back(fmt::format("{} {}", tag, text)); };
        // Without a listener an empty std::function is passed, which the alert must not call.
        XNUtils::showAlert("game/p001_main/UI/hint_bg.png", press.buttons, 42,
                           press.listened ? listen : std::function<void(int, const char*)>());
        step(1);
        // Drops whatever was played while the alert opened, so that just the sounds of the tap are
        // compared.
        played.clear();
        tap(*button(press.button));
        step(1);
        EXPECT_EQ(answers, press.answers);
        EXPECT_EQ(played, press.soundsClose ? std::vector<std::string>{"sound/close.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(button(press.button), nullptr);
    }
}

} // namespace
} // namespace vellory
