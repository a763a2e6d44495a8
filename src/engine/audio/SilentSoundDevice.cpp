/*
 * Stands in for a real output by computing when each sound would end and comparing that with the
 * clock. No timer runs: a voice turns Unknown when it is asked about after its end, and its entry
 * stays until it is stopped.
 */
#include "engine/audio/SilentSoundDevice.h"

#include "engine/audio/Mp3.h"
#include "engine/core/Clock.h"

#include <limits>

namespace vellory {

namespace {

double now()
{
    return static_cast<double>(Clock::microseconds()) / 1e6;
}

} // namespace

std::optional<double> SilentSoundDevice::lengthOf(const std::string& file)
{
    if (const auto known = m_lengths.find(file); known != m_lengths.end())
        return known->second;
    const auto mp3 = Mp3::read(file);
    if (!mp3)
        return {};
    // Only a successful read is remembered, so a file that failed is tried again next time.
    return m_lengths[file] = mp3->seconds;
}

bool SilentSoundDevice::play(int id, const std::string& file, bool loop, float volume)
{
    const auto length = lengthOf(file);
    if (!length)
        return false;

    // A loop ends at infinity, which stays infinite when a pause is added to it.
    m_voices[id] = {loop ? std::numeric_limits<double>::infinity() : now() + *length, std::nullopt, volume};
    if (m_onPlay)
        m_onPlay(file);
    return true;
}

void SilentSoundDevice::setPaused(int id, bool paused)
{
    // Lets only real changes through. A second pause would overwrite the time of the first, and a
    // resume without a pause would read an empty optional.
    if (getState(id) != (paused ? AudioState::Playing : AudioState::Paused))
        return;

    Voice& voice = m_voices.at(id);
    if (paused) {
        voice.pausedAt = now();
    } else {
        // The end moves by the length of the pause: a sound due to end at 10, paused at 7 and
        // resumed at 12, ends at 15.
        voice.endsAt += now() - *voice.pausedAt;
        voice.pausedAt.reset();
    }
}

void SilentSoundDevice::setVolume(int id, float volume)
{
    if (const auto voice = m_voices.find(id); voice != m_voices.end())
        voice->second.volume = volume;
}

float SilentSoundDevice::getAudibleVolume(int id) const
{
    return getState(id) == AudioState::Playing ? m_voices.at(id).volume : 0;
}

AudioState SilentSoundDevice::getState(int id) const
{
    const auto voice = m_voices.find(id);
    if (voice == m_voices.end())
        return AudioState::Unknown;
    // Checked before the end time, which may pass while the sound is paused.
    if (voice->second.pausedAt)
        return AudioState::Paused;
    return now() < voice->second.endsAt ? AudioState::Playing : AudioState::Unknown;
}

} // namespace vellory
