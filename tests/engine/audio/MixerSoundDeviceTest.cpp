// The real mixer, playing into a file through SDL's disk driver, so that what was heard can be measured.
#include "engine/audio/MixerSoundDevice.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/Mp3.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace vellory {
namespace {

using namespace std::chrono_literals;

// Two interleaved channels at 44100 frames a second. Each sample has 16 bits, hence the further
// factor of 2 wherever bytes are counted.
constexpr int kSamplesPerSecond = 44100 * 2;
// Half of the 16-bit full scale of 32768, as tone() makes its waves with vol 0.5.
constexpr int kTonePeak = 16384;

/// Asks once a millisecond, and answers as soon as the condition holds: a condition may change what it looks at.
bool eventually(const std::function<bool()>& condition)
{
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

class MixerSoundDevice : public testing::Test {
protected:
    void SetUp() override
    {
        // SDL reads these variables when audio is opened, so they must be set first. The
        // overwriting 1 also replaces the driver name that the last test leaves in the
        // environment.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1); // ten times as fast as life
        auto device = openMixerSoundDevice();
        ASSERT_TRUE(device);
        player.setDevice(std::move(device));
    }

    void TearDown() override { player.setDevice(nullptr); }

    /// A whole number of waves, so that it loops seamlessly.
    std::string tone(const std::string& name, double seconds, int rate = 44100) const
    {
        const std::string path = folder.path() + name;
        const auto command = fmt::format("sox -n -r {} -c 1 -b 16 '{}.wav' synth {} sine 440 vol 0.5 && "
                                         "lame --quiet -b 96 '{}.wav' '{}'",
                                         rate, path, seconds, path, path);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }

    // Waits by the length of the recording, not by the wall clock: 6.5 s is 573300 samples, or
    // 1146600 more bytes in the file. A timeout fails the test but returns only from this helper,
    // so the caller's next lines still run.
    void listenFor(double seconds) const
    {
        const auto goal =
            std::filesystem::file_size(m_recording) + static_cast<std::size_t>(seconds * kSamplesPerSecond) * 2;
        ASSERT_TRUE(eventually([&] { return std::filesystem::file_size(m_recording) >= goal; }));
    }

    bool finishes(int id) const
    {
        return eventually([&] { return player.getState(id) == AudioState::Unknown; });
    }

    /// The peak of each 2.5 ms, a little over one wave, from the first sound to the last. Closes the device.
    std::vector<int> heard()
    {
        // The device is closed before the file is read, so that nothing is still being written to
        // it.
        player.setDevice(nullptr);
        const std::string bytes = FileUtils::read(m_recording).value();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

        std::vector<int> peaks;
        // Silence is skipped only until the first loud window. Later quiet windows are kept, so a
        // gap inside a sound shows up as a low peak. A last window that is not full is left out.
        for (std::size_t i = 0; i + kWindow <= samples.size(); i += kWindow)
            if (const int peak = *std::max_element(&samples[i], &samples[i] + kWindow); peak > kNoise || !peaks.empty())
                peaks.push_back(peak);
        while (!peaks.empty() && peaks.back() <= kNoise)
            peaks.pop_back();
        return peaks;
    }

    // Counts loud windows only, so pauses add nothing: 1403 windows * 220 / 88200 is 3.5 s.
    static double soundingSeconds(const std::vector<int>& peaks)
    {
        return static_cast<double>(std::ranges::count_if(peaks, [](int peak) { return peak > kNoise; }) * kWindow) /
               kSamplesPerSecond;
    }

    // In samples of both channels: 110 frames last 2.49 ms and a 440 Hz wave 2.27 ms, so a full
    // window of steady tone holds a crest.
    static constexpr int kWindow = 220;
    static constexpr int kNoise = 500;

    TempFolder folder;
    AudioPlayer player;

private:
    // Declared after folder because its initialiser uses it.
    const std::string m_recording = folder.path() + "heard.raw";
};

TEST_F(MixerSoundDevice, PlaysShortAndLongClipsWholeAndAtTheirVolume)
{
    const std::string click = tone("click.mp3", 0.5), line = tone("line.mp3", 3, 22050);
    EXPECT_NEAR(Mp3::read(line)->seconds, 3, 0.12);
    player.preload(click);
    player.preload(line);
    player.setMasterVolume(0.5f);

    // Waiting for the click to end keeps the two clips from overlapping, so their sounding times
    // add up to 3.5 s.
    ASSERT_TRUE(finishes(player.play(click, false, 0.5f)));
    ASSERT_TRUE(finishes(player.play(line, false, 1, true)));

    const auto peaks = heard();
    EXPECT_NEAR(soundingSeconds(peaks), 3.5, 0.05);
    // Window 100 is 0.25 s in, the middle of the click, where the master volume of 0.5 times its
    // own 0.5 leaves 16384 / 4 = 4096. The line, played with true as its last argument, keeps its
    // full peak in spite of the master volume.
    EXPECT_NEAR(peaks.at(100), kTonePeak / 4, 400);
    EXPECT_NEAR(peaks.at(peaks.size() - 100), kTonePeak, 1200);
}

TEST_F(MixerSoundDevice, TuneLoopsWithoutAGap)
{
    const int id = player.play(tone("tune.mp3", 2), true);
    // Long enough for the 2 s tune to pass its seam three times, after 2, 4 and 6 s.
    listenFor(6.5);
    EXPECT_EQ(player.getState(id), AudioState::Playing);

    const auto peaks = heard();
    ASSERT_GT(soundingSeconds(peaks), 6);
    // The outermost windows may be only partly filled with sound, so two are left out at each end.
    EXPECT_GT(*std::min_element(peaks.begin() + 2, peaks.end() - 2), kTonePeak * 3 / 4);
}

TEST_F(MixerSoundDevice, PausedSoundsWaitAndStoppedOnesAreNotHeard)
{
    const std::string line = tone("line.mp3", 4);
    const int held = player.play(line);
    const int tune = player.play(line, true, 0);
    const int dropped = player.play(line, true, 0);
    player.stop(dropped);
    player.pauseAll();
    // Longer than the 4 s clip: if the pause did not hold it, it would have ended and be Unknown
    // by now. The two looping sounds have volume 0, so only the held one is measured at the end.
    listenFor(5);
    EXPECT_EQ(player.getState(held), AudioState::Paused);
    EXPECT_EQ(player.getState(tune), AudioState::Paused);
    EXPECT_EQ(player.getState(dropped), AudioState::Unknown);

    player.resumeAll();
    ASSERT_TRUE(finishes(held));
    EXPECT_EQ(player.getState(tune), AudioState::Playing);
    EXPECT_NEAR(soundingSeconds(heard()), 4, 0.05);
}

TEST_F(MixerSoundDevice, SeventyVoiceLinesStayCompressed)
{
    const auto heapBytes = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const std::string bytes = FileUtils::read(tone("line.mp3", 4)).value();
    const std::string last = tone("last.mp3", 0.25);
    const std::size_t before = heapBytes();

    for (int i = 0; i < 70; ++i)
        player.preload(folder.write(fmt::format("line{}.mp3", i), bytes));
    player.preload(last);
    // A preloaded short clip starts at once, which shows that the worker has come to the end of its list.
    ASSERT_TRUE(eventually([&] {
        const int id = player.play(last);
        const bool ready = player.getState(id) == AudioState::Playing;
        player.stop(id);
        return ready;
    }));

    // At 96 kbit/s a line is about 48000 bytes, while its 4 s as mono 16-bit samples would take
    // 352800. Twice the compressed size leaves room for bookkeeping but not for decoded sound.
    EXPECT_LT(heapBytes(), before + 70 * bytes.size() * 2);
}

TEST_F(MixerSoundDevice, RefusesWhatIsNotAnMp3)
{
    const std::string broken = folder.write("broken.mp3", "ID3 and nothing else");
    player.preload(broken);
    EXPECT_EQ(player.play(broken), kInvalidAudioId);
    EXPECT_EQ(player.play(folder.path() + "absent.mp3"), kInvalidAudioId);
}

// Whatever a preload finds wrong is found on another thread: the frame that asked went on without waiting for the disk.
TEST_F(MixerSoundDevice, PreloadingReadsAndDecodesOffTheMainThread)
{
    std::mutex mutex;
    std::map<std::string, std::thread::id> readers;
    // The sink runs on whichever thread logs, hence the lock. The map keeps the first thread to
    // log each message, so two different messages are awaited below.
    Log::setSink([&](Log::Priority, std::string_view, std::string_view message) {
        const std::lock_guard lock(mutex);
        readers.emplace(message, std::this_thread::get_id());
    });
    player.preload(folder.path() + "absent.mp3");
    player.preload(folder.write("broken.mp3", "ID3 and nothing else"));
    ASSERT_TRUE(eventually([&] {
        const std::lock_guard lock(mutex);
        return readers.size() == 2;
    }));
    Log::setSink({});
    for (const auto& [message, reader] : readers)
        EXPECT_NE(reader, std::this_thread::get_id()) << message;
}

TEST_F(MixerSoundDevice, WithoutAnOutputTheGamePlaysSilently)
{
    player.setDevice(nullptr);
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    auto device = openMixerSoundDevice();
    EXPECT_FALSE(device);

    player.setDevice(std::move(device));
    // With no device the player still hands out an id and reports a looping sound as playing, so
    // callers need no special case.
    EXPECT_EQ(player.getState(player.play(tone("tune.mp3", 1), true)), AudioState::Playing);
}

} // namespace
} // namespace vellory
