/*
 * Plays rows of a test table through the sound controller on a device that reports the name of a
 * file instead of sounding it. The reports gather in played, which the tests compare with the
 * files they expect. Time moves on through step(), so delays and durations are counted in frames.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentSoundDevice.h"
#include "engine/files/FileUtils.h"
#include "shell/Common.h"
#include "support/EngineTest.h"
#include "support/ResourcePack.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kA = "sound/BGM_bg001.mp3";
constexpr const char* kB = "sound/BGM_bg002.mp3";
constexpr const char* kC = "sound/BGM_bg003.mp3";

// Rows that use the columns which the game's own table leaves at their defaults.
struct TestSound : SoundTemplate {
    static void InitData()
    {
        // A row's files are joined by colons, while exclusiveKeys below is split by commas.
        const std::string three = fmt::format("{}:{}:{}", kA, kB, kC);
        ConfigDataTemplate<TestSound>::build([&] {
            return std::vector<TestSound>{{{.key = "T:order", .files = three, .playMode = "Order"}},
                                          {{.key = "T:varied", .files = three}},
                                          {{.key = "T:late", .files = kA, .delay = 0.25f}},
                                          {{.key = "T:brief", .files = kB, .duration = 0.15f}},
                                          {{.key = "T:polite", .files = kC, .exclusiveKeys = "T:none,T:brief"}}};
        });
    }
};

struct SoundControllerTest : EngineTest {
    SoundControllerTest()
    {
        FileUtils::setResourceRoot(resourcePackFolder());
        AudioPlayer::getInstance().setDevice(
            std::make_unique<SilentSoundDevice>([this](const std::string& file) { played.push_back(file); }));
    }
    // The device's callback writes to played through this, so the device has to go before the
    // members do.
    ~SoundControllerTest() override
    {
        sound.releaseAll();
        AudioPlayer::getInstance().setDevice(nullptr);
    }

    QVAudioControllerT<TestSound> sound;
    std::vector<std::string> played;
};

TEST_F(SoundControllerTest, FilesComeInOrderOrNeverTwiceRunning)
{
    for (int i = 0; i < 4; ++i)
        sound.play("T:order");
    // Three files and four plays, so the fourth wraps round to kA. The exchange also empties
    // played for the second half.
    EXPECT_THAT(std::exchange(played, {}), ElementsAre(kA, kB, kC, kA));

    for (int i = 0; i < 60; ++i)
        sound.play("T:varied");
    // adjacent_find returns the end when no two neighbours are equal, which means no file was
    // played twice in a row.
    EXPECT_EQ(std::ranges::adjacent_find(played), played.end());
    EXPECT_THAT(played, testing::IsSupersetOf({kA, kB, kC}));
}

TEST_F(SoundControllerTest, ADelayedSoundStartsOnTheThirdTickUnlessStopped)
{
    EXPECT_EQ(sound.play("T:late"), kInvalidAudioId);
    // The delay of 0.25 s is 15 frames and nothing has started by then; the 3 frames that follow
    // bring the sound in.
    step(0.25f);
    EXPECT_THAT(played, IsEmpty());
    step(0.05f);
    EXPECT_THAT(played, ElementsAre(kA));

    sound.play("T:late");
    // Stopping has to cancel a start that is still waiting, or kA would be heard a second time.
    sound.stop("T:late");
    step(1);
    EXPECT_THAT(played, ElementsAre(kA));
}

TEST_F(SoundControllerTest, ATimedSoundHoldsOffOthersUntilItIsCut)
{
    const int brief = sound.play("T:brief");
    step(0.1f);
    // T:polite names T:brief in its exclusiveKeys, and at 0.1 s the 0.15 s of T:brief are not
    // over. At 0.2 s they are, and the same call succeeds.
    EXPECT_EQ(sound.play("T:polite"), kInvalidAudioId);
    step(0.1f);
    EXPECT_FALSE(Audio::isEffectPlaying(brief));
    EXPECT_NE(sound.play("T:polite"), kInvalidAudioId);
}

TEST_F(SoundControllerTest, AKeyWithoutARowIsHarmlessAndReleasedKeysPlayAgain)
{
    sound.preloadOne("T:none");
    EXPECT_EQ(sound.getSoundFilePath("T:none"), "");
    EXPECT_EQ(sound.play("T:none"), kInvalidAudioId);

    sound.preload("T");
    // Releasing empties the shared effect list, and a later play must bring the file back by
    // itself.
    sound.releaseAll();
    EXPECT_THAT(Audio::s_effectVector, IsEmpty());
    sound.play("T:order");
    EXPECT_THAT(played, ElementsAre(kA));
}

} // namespace
} // namespace vellory
