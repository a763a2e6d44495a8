// Plays sounds by file and controls them by id, under a master volume that a sound may bypass.
#pragma once

#include "engine/audio/SoundDevice.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vellory {

/// Main thread only. Volumes are clamped to 0..1, and ids that are not sounding are ignored.
class AudioPlayer {
public:
    static AudioPlayer& getInstance();
    AudioPlayer();

    /// Stops everything and starts afresh on another device. The player is silent until it is given one, and null
    /// makes it silent again: `setDevice(openMixerSoundDevice())` is right with or without a sound card.
    void setDevice(std::unique_ptr<SoundDevice> device);

    void preload(const std::string& file);
    /// Frees the file's data and stops the sounds that play it.
    void uncache(const std::string& file);

    /// The new sound's id, or kInvalidAudioId when the file cannot be played.
    int play(const std::string& file, bool loop = false, float volume = 1, bool bypassMaster = false);
    void stop(int id);
    void pause(int id);
    void resume(int id);
    AudioState getState(int id) const;

    void stopAll() { stopAllExcept({}); }
    void pauseAll() { pauseAllExcept(kInvalidAudioId); }
    void resumeAll() { resumeAllExcept(kInvalidAudioId); }
    void stopAllExcept(const std::vector<int>& spared);
    void pauseAllExcept(int spared);
    void resumeAllExcept(int spared);

    /// A sound's own volume, before the master volume; 0 for an unknown id.
    float getVolume(int id) const;
    void setVolume(int id, float volume, bool bypassMaster = false);

    /// Holds for what is played or set from now on; sounds under way are left alone.
    void setMasterVolume(float volume);
    /// Sets the master volume and applies it to every sound but one, even those that have bypassed it so far.
    void setAllVolumes(float volume, int spared = kInvalidAudioId);

private:
    struct Sound {
        std::string file;
        float volume;
    };

    float audible(float volume, bool bypassMaster) const { return bypassMaster ? volume : volume * m_masterVolume; }
    template <typename Predicate>
    void stopIf(Predicate condemned);

    std::unique_ptr<SoundDevice> m_device;
    std::map<int, Sound> m_sounds;
    float m_masterVolume = 1;
    int m_lastId = 0;
};

} // namespace vellory
