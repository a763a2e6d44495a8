/*
 * Plays sounds on SDL_mixer's channels, and one long looping tune at a time on its music stream.
 * Calls from the player and jobs on a worker thread share the clips, the voices and the job queue
 * under one mutex. The worker reads files for preloading and decodes samples. A play that finds no
 * samples and gets no stream registers its voice at once, and the worker starts it when the
 * samples are ready.
 */
#include "engine/audio/MixerSoundDevice.h"

#include "engine/audio/Mp3.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace vellory {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kLoopForever = -1;

// A second of samples takes 176 KB, some twenty times its compressed size.
constexpr double kLongestShortClip = 1.5;

using Samples = std::shared_ptr<Mix_Chunk>;
using Stream = std::shared_ptr<Mix_Music>;

// The reader borrows the bytes without copying them, so the Mp3 has to outlive whatever still
// reads from it.
SDL_RWops* readerOf(const Mp3& mp3)
{
    return SDL_RWFromConstMem(mp3.bytes.data(), static_cast<int>(mp3.bytes.size()));
}

Samples decode(const Mp3& mp3, const std::string& file)
{
    // The 1 hands the reader to SDL_mixer to close, on failure as well. The samples are a full
    // copy, so the compressed bytes are not needed afterwards.
    if (Mix_Chunk* chunk = Mix_LoadWAV_RW(readerOf(mp3), 1))
        return {chunk, Mix_FreeChunk};
    Log::error("audio", "cannot decode {}: {}", file, Mix_GetError());
    return nullptr;
}

Stream openStream(const Mp3& mp3)
{
    Mix_Music* music = Mix_LoadMUSType_RW(readerOf(mp3), MUS_MP3, 1);
    return music ? Stream(music, Mix_FreeMusic) : nullptr;
}

// Copying a clip shares its data, so a voice keeps sounding after its file has been unloaded from
// the cache.
struct Clip {
    std::shared_ptr<const Mp3> mp3;
    Samples samples; // of a short clip

    static Clip read(const std::string& file)
    {
        auto mp3 = Mp3::read(file);
        return {mp3 ? std::make_shared<const Mp3>(std::move(*mp3)) : nullptr, nullptr};
    }

    // Only valid once mp3 is known to be non-null.
    bool isShort() const { return mp3->seconds <= kLongestShortClip; }
};

/// One sound under way: on the mixer's one stream, or on a channel as soon as its samples are there.
struct Voice {
    Clip clip;
    Stream stream; // reads the clip's bytes, so it must go first
    int channel = 0;
    bool loop = false;
    bool started = false;
    bool paused = false;

    // Starts the voice at most once. It is tried from play, on a change of pause and when samples
    // arrive, so a sound paused before it was decoded begins when it is resumed.
    void startIfReady()
    {
        if (started || paused || !(stream || clip.samples))
            return;
        started = true;
        if (stream)
            Mix_PlayMusic(stream.get(), kLoopForever);
        else
            Mix_PlayChannel(channel, clip.samples.get(), loop ? kLoopForever : 0);
    }

    void setPaused(bool pause)
    {
        paused = pause;
        if (!started)
            startIfReady();
        else if (stream)
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    void setVolume(float volume) const
    {
        // SDL_mixer counts volume from 0 to 128, so 0.5 becomes 64. The level belongs to the
        // channel and not to the samples, so it can be set before they exist.
        const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        stream ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    void halt() const { stream ? Mix_HaltMusic() : Mix_HaltChannel(channel); }

    AudioState getState() const
    {
        // Only a started voice on a channel can have ended, since a stream loops forever. A paused
        // channel still counts as playing for SDL_mixer, so it is not mistaken for a finished one.
        if (started && !stream && !Mix_Playing(channel))
            return AudioState::Unknown;
        return paused ? AudioState::Paused : started ? AudioState::Playing : AudioState::Initializing;
    }
};

class MixerSoundDevice : public SoundDevice {
public:
    MixerSoundDevice() : m_worker([this](std::stop_token stop) { work(stop); }) { Mix_AllocateChannels(kChannelCount); }

    ~MixerSoundDevice() override
    {
        // Joining first means that no job can touch the containers while they are emptied. Chunks
        // and music have to be freed before the mixer closes, hence the order of the rest.
        m_worker.request_stop();
        m_worker.join();
        m_jobs.clear();
        m_voices.clear();
        m_clips.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& file) override
    {
        const std::lock_guard lock(m_mutex);
        // The empty entry marks the file as wanted, so a repeated preload queues nothing more.
        if (!m_clips.try_emplace(file).second)
            return;
        m_jobs.push_back([this, file] { load(file); });
        m_wake.notify_one();
    }

    void unload(const std::string& file) override
    {
        const std::lock_guard lock(m_mutex);
        // If the worker is loading this file at the moment, it will find no entry and drop its
        // result.
        m_clips.erase(file);
    }

    bool play(int id, const std::string& file, bool loop, float volume) override
    {
        const std::lock_guard lock(m_mutex);
        Voice voice;
        const auto cached = m_clips.find(file);
        // An entry that is still empty, or whose file could not be read, does not help here, so
        // the file is read on the spot.
        voice.clip = cached != m_clips.end() && cached->second.mp3 ? cached->second : Clip::read(file);
        voice.channel = findFreeChannel();
        voice.loop = loop;
        if (!voice.clip.mp3 || voice.channel == kChannelCount)
            return false;

        // A second long loop, or one whose stream fails to open, falls through to being decoded
        // whole by the worker.
        if (loop && !voice.clip.isShort() && isStreamFree())
            voice.stream = openStream(*voice.clip.mp3);
        // Comes before the start, as the channel may still hold the level of the sound that used
        // it last.
        voice.setVolume(volume);
        voice.startIfReady();
        if (!voice.started) {
            // Somebody is waiting to hear this one, so it goes before any preloading.
            m_jobs.push_front([this, id, file, mp3 = voice.clip.mp3] { supply(id, decode(*mp3, file)); });
            m_wake.notify_one();
        }
        // The lock is held since the top, so the worker cannot take the job and look for this
        // voice before it is stored.
        m_voices.emplace(id, std::move(voice));
        return true;
    }

    void stop(int id) override
    {
        withVoice(id, [&](Voice& voice) {
            voice.halt();
            // Destroys the voice that the reference points to, so this has to stay the last step.
            m_voices.erase(id);
        });
    }

    void setPaused(int id, bool paused) override
    {
        withVoice(id, [&](Voice& voice) { voice.setPaused(paused); });
    }

    void setVolume(int id, float volume) override
    {
        withVoice(id, [&](Voice& voice) { voice.setVolume(volume); });
    }

    AudioState getState(int id) const override
    {
        const std::lock_guard lock(m_mutex);
        const auto voice = m_voices.find(id);
        return voice == m_voices.end() ? AudioState::Unknown : voice->second.getState();
    }

private:
    // Runs the function under the lock and ignores unknown ids. The mutex is not recursive, so the
    // function must not call a method that locks it again.
    template <class Function>
    void withVoice(int id, Function function)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto voice = m_voices.find(id); voice != m_voices.end())
            function(voice->second);
    }

    bool isStreamFree() const
    {
        return std::ranges::none_of(m_voices, [](const auto& entry) { return entry.second.stream != nullptr; });
    }

    // Returns the lowest channel that no voice holds, or kChannelCount when all are taken: with
    // voices on 0, 1 and 3 it gives 2. A finished voice holds its channel until it is stopped, and
    // a streamed one holds a number too. The caller has the lock.
    int findFreeChannel() const
    {
        int channel = 0;
        while (channel < kChannelCount &&
               std::ranges::any_of(m_voices, [&](const auto& entry) { return entry.second.channel == channel; }))
            ++channel;
        return channel;
    }

    // The rest runs on the worker.

    void work(std::stop_token stop)
    {
        while (const auto job = takeJob(stop))
            job();
    }

    std::function<void()> takeJob(std::stop_token stop)
    {
        std::unique_lock lock(m_mutex);
        // The stop token ends the wait as well, so the destructor need not notify. A stop wins
        // over jobs still in the queue.
        m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); });
        if (stop.stop_requested())
            return {};
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The lock is released on return, so the job runs without it and can take it itself.
        return job;
    }

    void load(const std::string& file)
    {
        // Reading and decoding happen outside the lock, so that the game's calls do not wait for
        // them.
        Clip clip = Clip::read(file);
        if (clip.mp3 && clip.isShort())
            clip.samples = decode(*clip.mp3, file);

        const std::lock_guard lock(m_mutex);
        if (const auto stillWanted = m_clips.find(file); stillWanted != m_clips.end())
            stillWanted->second = std::move(clip);
    }

    void supply(int id, const Samples& samples)
    {
        // The voice may have been stopped during decoding, in which case the samples are simply
        // dropped. If decoding failed, the voice is removed and its state becomes Unknown.
        withVoice(id, [&](Voice& voice) {
            voice.clip.samples = samples;
            voice.startIfReady();
            if (!samples)
                m_voices.erase(id);
        });
    }

    mutable std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::map<std::string, Clip> m_clips; // an entry is empty until the worker has been there
    std::map<int, Voice> m_voices;
    // Declared last, so that the thread starts only after the mutex and the containers it uses
    // have been constructed.
    std::jthread m_worker;
};

} // namespace

std::unique_ptr<SoundDevice> openMixerSoundDevice()
{
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_Init(MIX_INIT_MP3) != 0 &&
        Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0)
        return std::make_unique<MixerSoundDevice>();

    // The error is read before the subsystem is shut down, and that happens only if it was started
    // here.
    Log::error("audio", "playing without sound: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace vellory
