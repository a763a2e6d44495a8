/*
 * Keeps a record of each sound's file and own volume, and leaves the playing to a device that is
 * never null. A sound enters the record when the device accepts it, and leaves it through stop or
 * stopIf, which also tell the device to let go. The device receives the volume after the master
 * has been applied, while the record keeps the value before it.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/SilentSoundDevice.h"
#include "engine/core/Immortal.h"

#include <algorithm>

namespace vellory {

namespace {

// Written so that NaN fails the comparison and becomes 0.
float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

AudioPlayer& AudioPlayer::getInstance()
{
    return immortal<AudioPlayer>();
}

AudioPlayer::AudioPlayer() : m_device(std::make_unique<SilentSoundDevice>()) {}

// Stops and forgets the sounds that the predicate picks. The loop steps by hand because erasing
// invalidates the iterator, and erase returns the next one.
template <typename Predicate>
void AudioPlayer::stopIf(Predicate condemned)
{
    for (auto sound = m_sounds.begin(); sound != m_sounds.end();) {
        if (condemned(sound->first, sound->second)) {
            m_device->stop(sound->first);
            sound = m_sounds.erase(sound);
        } else {
            ++sound;
        }
    }
}

void AudioPlayer::setDevice(std::unique_ptr<SoundDevice> device)
{
    // The old device has to be told to stop before it is replaced. Ids go on counting afterwards,
    // so an old id cannot come to mean a new sound.
    stopAll();
    m_device = device ? std::move(device) : std::make_unique<SilentSoundDevice>();
    m_masterVolume = 1;
}

void AudioPlayer::preload(const std::string& file)
{
    m_device->preload(file);
}

void AudioPlayer::uncache(const std::string& file)
{
    stopIf([&](int, const Sound& sound) { return sound.file == file; });
    m_device->unload(file);
}

int AudioPlayer::play(const std::string& file, bool loop, float volume, bool bypassMaster)
{
    // Nobody is told when a sound ends, so the finished ones are cleared away here.
    stopIf([this](int id, const Sound&) { return getState(id) == AudioState::Unknown; });

    // A failed play uses up its number too, and the record gets no entry for it.
    const int id = ++m_lastId;
    volume = clampVolume(volume);
    if (file.empty() || !m_device->play(id, file, loop, audible(volume, bypassMaster)))
        return kInvalidAudioId;
    m_sounds[id] = {file, volume};
    return id;
}

void AudioPlayer::stop(int id)
{
    m_device->stop(id);
    m_sounds.erase(id);
}

void AudioPlayer::pause(int id)
{
    m_device->setPaused(id, true);
}

void AudioPlayer::resume(int id)
{
    m_device->setPaused(id, false);
}

AudioState AudioPlayer::getState(int id) const
{
    return m_device->getState(id);
}

void AudioPlayer::stopAllExcept(const std::vector<int>& spared)
{
    stopIf([&](int id, const Sound&) { return std::ranges::find(spared, id) == spared.end(); });
}

void AudioPlayer::pauseAllExcept(int spared)
{
    for (const auto& [id, sound] : m_sounds)
        if (id != spared)
            pause(id);
}

void AudioPlayer::resumeAllExcept(int spared)
{
    for (const auto& [id, sound] : m_sounds)
        if (id != spared)
            resume(id);
}

float AudioPlayer::getVolume(int id) const
{
    // The lookup cannot throw: an id that the device knows was recorded by play, and both sides
    // forget it together.
    return getState(id) == AudioState::Unknown ? 0 : m_sounds.at(id).volume;
}

void AudioPlayer::setVolume(int id, float volume, bool bypassMaster)
{
    if (const auto sound = m_sounds.find(id); sound != m_sounds.end()) {
        sound->second.volume = clampVolume(volume);
        // An own volume of 0.5 under a master volume of 0.4 reaches the device as 0.2, while
        // getVolume still answers 0.5.
        m_device->setVolume(id, audible(sound->second.volume, bypassMaster));
    }
}

void AudioPlayer::setMasterVolume(float volume)
{
    m_masterVolume = clampVolume(volume);
}

void AudioPlayer::setAllVolumes(float volume, int spared)
{
    setMasterVolume(volume);
    for (const auto& [id, sound] : m_sounds)
        if (id != spared)
            m_device->setVolume(id, sound.volume * m_masterVolume);
}

} // namespace vellory
