/*
 * Checks particle systems by writing a small description file, running the clock and looking at
 * pixels, particle counts and the log. Most tests build on one fixture helper, which fills in
 * defaults for a single red particle and shows the system at a fixed point, so a test names only
 * the keys that it is about. Where a particle should be is worked out by hand from the keys. Time
 * has to be stepped before a pixel is read, because a particle is born only when a frame passes.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/files/Plist.h"
#include "engine/scene/LayerColor.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::HasSubstr;

constexpr Vec2 kStart{300, 300};

class ParticleSystemTest : public EngineTest {
protected:
    // The picture lies in the folder to which emitter() writes its description, and the
    // description names it without a folder.
    ParticleSystemTest() { writePicture("particles/dot.png", 4, 4); }

    /// One red square of 10 points that is born in the first frame and lives two seconds, unless the keys say
    /// otherwise.
    ParticleSystem* emitter(ValueMap keys)
    {
        // merge() skips keys that are already there, so the values of the test win over these
        // defaults. A rate of 1000 with a limit of 1 means that the one particle is due after a
        // millisecond.
        keys.merge(ValueMap{{"textureFileName", "dot.png"},
                            {"maxParticles", 1},
                            {"emissionRate", 1000},
                            {"particleLifespan", 2},
                            {"startParticleSize", 10},
                            {"finishParticleSize", -1},
                            {"startColorRed", 1},
                            {"finishColorRed", 1},
                            {"startColorAlpha", 1},
                            {"finishColorAlpha", 1}});
        ParticleSystem* system = ParticleSystem::create(writeText("particles/test.plist", Plist::print(keys)));
        // A refused description comes back as null and is not shown; the test of bad descriptions
        // relies on this.
        return system ? show(system, kStart) : nullptr;
    }
};

TEST_F(ParticleSystemTest, ParticlesTravelAsTheirModeSays)
{
    struct Flight {
        ValueMap keys;
        Vec2 afterOneSecond;
    };
    // Gravity of -200 moves a particle by -200 / 2 = -100 in one second, while its speed takes it
    // up by 100. Radial acceleration adds 200 / 2 to the 100 of the speed. The tangential pull
    // gives 60 / 2 = 30 sideways and, as its direction turns with the particle, takes about 1 off
    // the 300. In the last row the radius is halfway from 200 to 100 and the angle is 90 + 90,
    // which is 150 to the left.
    for (const auto& [keys, afterOneSecond] : {
             Flight{{{"angle", 90}, {"speed", 100}, {"gravityx", -200}}, {-100, 100}},
             {{{"speed", 100}, {"radialAcceleration", 200}}, {200, 0}},
             {{{"speed", 300}, {"tangentialAcceleration", 60}}, {299, 30}},
             {{{"emitterType", 1}, {"maxRadius", 200}, {"minRadius", 100}, {"angle", 90}, {"rotatePerSecond", 90}},
              {-150, 0}},
         }) {
        ParticleSystem* system = emitter(keys);
        step(kFrame + 1);
        EXPECT_THAT(pixelAt(kStart + afterOneSecond), IsColor(Paint::kRed)) << Plist::print(keys);
        // Without this the particle of one case would still be on screen in the next.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatCarriesAParticleAlong)
{
    // The particle has no speed, so only the two moves below can shift it. Type 0 follows neither,
    // type 1 follows the parent's 50 up, and type 2 also follows the system's 100 to the right.
    for (const auto& [type, carried] : {std::pair{0, Vec2(0, 0)}, {1, {0, 50}}, {2, {100, 50}}}) {
        Node* parent = show(Node::create());
        ParticleSystem* system = emitter({{"positionType", type}});
        parent->addChild(system);
        // The particle has to be born before anything moves, or it would simply start at the new
        // place.
        step();
        system->setPosition(kStart + Vec2(100, 0));
        parent->setPosition({0, 50});
        EXPECT_THAT(pixelAt(kStart + carried), IsColor(Paint::kRed)) << type;
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, LookChangesOverALifeAndBlendsWithoutApplyingAlphaTwice)
{
    show(LayerColor::create(Paint::kBlue));
    // Halfway through the two seconds the size is (10 + 190) / 2 = 100, the alpha 0.5 and the turn
    // 45 degrees.
    ParticleSystem* system = emitter({{"finishParticleSize", 190},
                                      {"finishColorAlpha", 0},
                                      {"rotationEnd", 90},
                                      {"blendFuncSource", 770},
                                      {"blendFuncDestination", 1}});
    step(kFrame + 1);

    // Halfway: a half-transparent square of 100, standing on its corner.
    EXPECT_THAT(pixelAt(kStart + Vec2(65, 0)), IsColor({128, 0, 255, 255}));
    // The corner of the turned square reaches 70.7 along the axis but its side only 50 along the
    // diagonal. So 65 to the right is inside, while (45, 45), 63.6 away, is outside; without the
    // turn it would be the other way round.
    EXPECT_THAT(pixelAt(kStart + Vec2(45, 45)), IsColor(Paint::kBlue));
    // Now the backdrop is dimmed as well: 255 * 0.5 leaves 127 of blue. Red stays at 128; it would
    // be 255 if alpha were not applied and 64 if it were applied twice.
    system->setBlendFunc(kBlendPremultiplied);
    EXPECT_THAT(pixelAt(kStart), IsColor({128, 0, 127, 255}));
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimitAndLeavesWhenAllHaveDied)
{
    // Weak pointers let the test see a system go without keeping it alive. This one emits 30 in
    // its single second, well below its limit of 100, and all of them still live at 1.5 seconds.
    const WeakPtr<ParticleSystem> timed = emitter({{"maxParticles", 100}, {"emissionRate", 30}, {"duration", 1}});
    const WeakPtr<ParticleSystem> endless = emitter({{"maxParticles", 20}, {"duration", -1}, {"speedVariance", 50}});
    timed->setAutoRemoveOnFinish(true);
    step(1.5f);
    EXPECT_EQ(timed->getParticleCount(), 30);
    EXPECT_EQ(countDrawCalls(), 1);

    // At 3.5 seconds the last timed particle, born at 1 second, has been dead for half a second.
    step(2);
    EXPECT_EQ(timed.get(), nullptr);
    EXPECT_EQ(endless->getParticleCount(), 20);

    endless->stopEmitting();
    // Slightly longer than one life, so the particles born just before the stop are gone too. The
    // system stays in the scene, because automatic removal was not asked for.
    step(2.1f);
    EXPECT_EQ(endless->getParticleCount(), 0);
    EXPECT_TRUE(endless->isRunning());
}

TEST_F(ParticleSystemTest, ABadDescriptionIsOneLogLineAndNoNode)
{
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_EQ(emitter({{"maxParticles", -3}}), nullptr);
    // The description itself is fine here, so the log line names the picture instead.
    EXPECT_EQ(emitter({{"textureFileName", "absent.png"}}), nullptr);
    EXPECT_THAT(logLines(),
                testing::ElementsAre(HasSubstr("absent.plist"), HasSubstr("test.plist"), HasSubstr("absent.png")));
}

} // namespace
} // namespace vellory
