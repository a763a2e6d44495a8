// A sound device that makes no sound, but whose clips last as long on the game's clock as they really would.
#pragma once

#include "engine/audio/SoundDevice.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vellory {

class SilentSoundDevice : public SoundDevice {
public:
    using PlayListener = std::function<void(const std::string& file)>;

    /// The listener is told the file of every sound that starts.
    explicit SilentSoundDevice(PlayListener onPlay = {}) : m_onPlay(std::move(onPlay)) {}

    /// How loud the sound would be now, master volume and all; 0 when it is not sounding.
    float getAudibleVolume(int id) const;

    void preload(const std::string&) override {}
    void unload(const std::string& file) override { m_lengths.erase(file); }
    bool play(int id, const std::string& file, bool loop, float volume) override;
    void stop(int id) override { m_voices.erase(id); }
    void setPaused(int id, bool paused) override;
    void setVolume(int id, float volume) override;
    AudioState getState(int id) const override;

private:
    struct Voice {
        double endsAt;
        std::optional<double> pausedAt;
        float volume;
    };

    std::optional<double> lengthOf(const std::string& file);

    PlayListener m_onPlay;
    std::map<std::string, double> m_lengths;
    std::map<int, Voice> m_voices;
};

} // namespace vellory
