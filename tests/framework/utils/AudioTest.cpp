/*
 * Runs the audio helper against a silent device and a frozen clock, so that lengths, fades and
 * mutes can be checked exactly and without waiting. The fixture derives from the helper to reach
 * its static state, which outlives a test and is therefore reset before and after each one. Tests
 * start sounds, let time pass in fixed ticks, and read the device's audible volume or the list of
 * files it was asked to play.
 */
#include "framework/utils/Audio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentSoundDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "support/SilentMp3.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace vellory {
namespace {

using Texts = std::vector<std::string>;

class AudioTest : public testing::Test, protected Audio {
protected:
    AudioTest()
    {
        Clock::freezeAt(0);
        FileUtils::setResourceRoot(folder.path());
        // Settings are written to the same temporary folder, so saved mutes survive relaunch() but
        // not the test.
        FileUtils::setWritablePath(folder.path());
        for (const char* name : {"sound/pop.mp3", "other/pop.mp3", "sound/ding.mp3", "tune.mp3", "waltz.mp3"})
            folder.write(name, silentMp3(1.2));
        relaunch();
    }

    ~AudioTest() override
    {
        stopBackgroundMusic();
        clearAllEffect();
        s_bgMusicMute = s_effectMute = kUnread;
        // The device's callback writes to a member of this fixture, so the device has to go before
        // the members are destroyed.
        AudioPlayer::getInstance().setDevice(nullptr);
        Scheduler::getInstance().clear();
        Clock::followSystem();
    }

    void relaunch()
    {
        stopBackgroundMusic();
        clearAllEffect();
        // Forgetting the cached mutes forces them to be read from the settings again, as in a new
        // run of the program.
        s_bgMusicMute = s_effectMute = kUnread;
        auto silent = std::make_unique<SilentSoundDevice>([this](const std::string& file) { played.push_back(file); });
        // The player takes ownership below; this pointer is borrowed and is good until the next
        // setDevice().
        m_device = silent.get();
        AudioPlayer::getInstance().setDevice(std::move(silent));
        addEffect("sound/pop.mp3");
    }

    static void pass(float seconds)
    {
        // An eighth is exact in binary, so the loop gathers no rounding error. The clock moves
        // before the scheduler, whose callbacks then see the new time. A time that is not a
        // multiple of the tick is rounded up.
        constexpr float kTick = 0.125f;
        for (; seconds > 0; seconds -= kTick) {
            Clock::advance(kTick);
            Scheduler::getInstance().update(kTick);
        }
    }

    float loudness(int id) const { return m_device->getAudibleVolume(id); }

    TempFolder folder;
    Texts played;

private:
    SilentSoundDevice* m_device = nullptr;
};

TEST_F(AudioTest, MusicIsRestartedOnlyByAnotherFile)
{
    const int tune = playBackgroundMusic("tune.mp3", 0.5f);
    pass(5);
    // Asking for the file that is already playing returns the same id and ignores the new volume.
    // Five seconds exceed the file's 1.2, so the music must be looping.
    EXPECT_EQ(playBackgroundMusic("tune.mp3", 1), tune);
    EXPECT_EQ(loudness(tune), 0.5f);

    // A volume above 1 is cut to 1.
    EXPECT_EQ(loudness(playBackgroundMusic("waltz.mp3", 7)), 1);
    EXPECT_FALSE(isEffectPlayingOrPaused(tune));
    EXPECT_EQ(played, (Texts{"tune.mp3", "waltz.mp3"}));
}

TEST_F(AudioTest, RegistryFindsTheFirstOfAKeyAndClearsByFile)
{
    // A dot in a folder name must not be taken for the start of an extension.
    for (const char* path : {"sound/pop.mp3", "pop.mp3", "sound.v2/pop"})
        EXPECT_EQ(getEffectKeyByFileName(path), "pop");

    addEffect("other/pop.mp3");
    addEffectOnce("other/pop.mp3");
    addEffect("bell", "sound/ding.mp3");
    addEffect("sound/absent.mp3");
    // addEffect() accepts a second file under the same key, addEffectOnce() skips one already
    // listed, and a missing file is not registered. That leaves indices 0 to 2.
    EXPECT_EQ(s_effectKeyVector, (Texts{"pop", "pop", "bell"}));
    EXPECT_EQ(playEffect("absent"), kInvalidAudioId);
    EXPECT_EQ(playEffectByIndex(3), kInvalidAudioId);

    const int pop = playEffect("pop");
    // The list of files to keep ends at the null pointer, so the bell named after it is cleared.
    // Clearing goes by file, not by key: one pop goes and is stopped, the other stays.
    clearAllEffectExcept("other/pop.mp3", nullptr, "sound/ding.mp3");
    EXPECT_FALSE(isEffectPlaying(pop));
    EXPECT_EQ(s_effectKeyVector, Texts{"pop"});
    playEffect("pop");
    EXPECT_EQ(played, (Texts{"sound/pop.mp3", "other/pop.mp3"}));
}

TEST_F(AudioTest, EffectLastsAsLongAsItsFileNotCountingPauses)
{
    const int tune = playBackgroundMusic("tune.mp3");
    const int pop = playEffect("pop");
    pass(1);
    pauseAllEffect();
    pass(5);
    EXPECT_TRUE(isEffectPaused(pop));
    EXPECT_TRUE(isEffectPlaying(tune));

    pauseSound3x();
    resumeAllEffect();
    EXPECT_TRUE(isEffectPaused(tune));
    // 1.125 s of the 1.2 have been played, so the effect is still on; the next tick brings it to
    // 1.25 and it ends. The 5 s of pause do not count.
    pass(0.125f);
    EXPECT_TRUE(isEffectPlaying(pop));
    pass(0.125f);
    resumeSound();
    EXPECT_FALSE(isEffectPlayingOrPaused(pop));
    EXPECT_TRUE(isEffectPlaying(tune));
}

TEST_F(AudioTest, MutesAreSeparateAndOutliveTheRun)
{
    setIsEffectMute(true);
    setIsBGMusicMute(true);
    EXPECT_NE(FileUtils::read(folder.path() + "settings.plist")->find("isEffectMute"), std::string::npos);
    relaunch();

    const int tune = playBackgroundMusic("tune.mp3", 0.75f);
    const int pop = playEffect("pop", true, 0.5f);
    setBackgroundMusicVolume(0.25f);
    EXPECT_TRUE(isEffectPlaying(tune) && isEffectPlaying(pop));
    // Muted sounds go on playing at volume 0.
    EXPECT_EQ(loudness(tune) + loudness(pop), 0);

    setIsBGMusicMute(false);
    // The volume set during the mute has been remembered and replaces the 0.75 the music started
    // with.
    EXPECT_EQ(loudness(tune), 0.25f);
    EXPECT_EQ(loudness(pop), 0);

    setIsEffectMute(false);
    EXPECT_EQ(loudness(pop), 0.5f);
    setIsEffectMute(true);
    EXPECT_EQ(loudness(tune), 0.25f);
}

TEST_F(AudioTest, GameSoundComesBackAsFarAsTheMutesAllow)
{
    const int tune = playBackgroundMusic("tune.mp3", 0.75f);
    const int pop = playEffect("pop", true, 0.5f);
    for (const bool muted : {false, true}) {
        setIsEffectMute(muted);
        pauseGameSound();
        EXPECT_EQ(loudness(tune) + loudness(pop), 0);
        resumeGameSound();
        EXPECT_EQ(loudness(tune), 0.75f);
        EXPECT_EQ(loudness(pop), muted ? 0 : 0.5f);
    }
}

TEST_F(AudioTest, StoppingSparesTheMusicAndTheIdsBeforeAZero)
{
    const int tune = playBackgroundMusic("tune.mp3");
    const int first = playEffect("pop"), second = playEffect("pop"), third = playEffect("pop");
    // The ids are read up to the first 0, so the third sound is not spared.
    stopAllEffectExcept(first, second, 0, third);
    EXPECT_TRUE(isEffectPlaying(first) && isEffectPlaying(second));
    EXPECT_FALSE(isEffectPlaying(third));

    stopAllEffect();
    EXPECT_FALSE(isEffectPlaying(first));
    EXPECT_TRUE(isEffectPlaying(tune));
}

TEST_F(AudioTest, FadedOutMusicStopsAndCanStartAgain)
{
    const int tune = playBackgroundMusic("tune.mp3");
    int done = 0;
    stopEffectFadeOut(tune, 1, 0.5f, [&] { ++done; });
    pass(0.5f);
    EXPECT_EQ(loudness(tune), 1);
    // The fade waits 0.5 s and then lasts 1 s, so 0.75 s into it a quarter of the volume is left.
    pass(0.75f);
    EXPECT_EQ(loudness(tune), 0.25f);
    pass(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(getBackgroundMusicVolume(), 0);
    EXPECT_EQ(getBackgroundMusicId(), kInvalidAudioId);
    // A new start uses the default volume, not the 0 that the fade ended on.
    EXPECT_EQ(loudness(playBackgroundMusic("tune.mp3")), 1);
}

TEST_F(AudioTest, BrokenFadeLeavesTheVolumeWhereItIs)
{
    const int pop = playEffect("pop", true, 0);
    // A fade that is broken off must not report that it is done.
    const std::string key = setEffectVolumeFadeTo(pop, 1, 1, 0, true, [] { ADD_FAILURE(); });
    pass(0.625f);
    breakEffectVolumeFade(key);
    pass(2);
    // Five ticks make 0.625 s, but the fade runs one tick behind the clock, hence 0.5. The time
    // after the break changes nothing.
    EXPECT_EQ(loudness(pop), 0.5f);
}

} // namespace
} // namespace vellory
