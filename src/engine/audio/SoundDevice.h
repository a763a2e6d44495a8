// What the audio player needs from whatever makes the sound. Tests and the headless driver swap in a silent one.
#pragma once

#include <string>

namespace vellory {

/// The id of no sound. Real ids start at 1 and are never reused.
inline constexpr int kInvalidAudioId = -1;

enum class AudioState {
    Unknown = -1, ///< finished, stopped or never played
    Initializing = 0,
    Playing = 1,
    Paused = 2,
};

/// Files are MP3 resources. Every call comes from the main thread, and ids that are not sounding are ignored.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual void preload(const std::string& file) = 0;
    virtual void unload(const std::string& file) = 0;

    /// False, after one log line, when the file is missing or is not an MP3.
    virtual bool play(int id, const std::string& file, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void setPaused(int id, bool paused) = 0;
    virtual void setVolume(int id, float volume) = 0;
    virtual AudioState getState(int id) const = 0;
};

} // namespace vellory
