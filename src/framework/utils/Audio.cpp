/*
 * Plays one looping music track and any number of effects through the shared AudioPlayer, and
 * keeps the music apart by its id. An effect goes from key to index to file, and the player then
 * returns an id for that one playing. The mute switches are read from the settings once, then
 * answered from a cache, and saved when they change. Fades are function objects run by the
 * scheduler under generated keys. All state is static, so every caller shares the same track,
 * registry and switches.
 */
#include "framework/utils/Audio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scheduler.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "framework/host/RQUtilsTimer.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Files.h"

#include <algorithm>
#include <cmath>

namespace vellory {

namespace {

constexpr std::string_view kMusicMuteKey = "isBGMusicMute";
constexpr std::string_view kEffectMuteKey = "isEffectMute";
constexpr bool kBypassMaster = true;

AudioPlayer& player()
{
    return AudioPlayer::getInstance();
}

// The cache starts as kUnread, and the store is asked only then. Any value other than 1 counts as
// off.
bool readSwitch(int& cache, std::string_view key)
{
    if (cache == Audio::kUnread)
        cache = Settings::getInstance().getInt(key);
    return cache == 1;
}

/// False when the switch was known to stand that way already.
bool writeSwitch(int& cache, std::string_view key, bool on)
{
    // An unread cache is -1 and equals neither 0 nor 1, so the first write is saved whatever the
    // store holds.
    if (cache == static_cast<int>(on))
        return false;
    cache = on;
    Settings::getInstance().save(key, cache);
    return true;
}

bool isRegistered(int index)
{
    // A failed lookup gives -1, which is refused here, so callers can pass the result of a search
    // straight on.
    return index >= 0 && index < std::ssize(Audio::s_effectVector);
}

// The last two members are the running state. They have defaults, so whoever starts a fade leaves
// them out.
struct VolumeFade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> done;
    float elapsed = 0;
    std::optional<float> start{};

    void operator()(float dt)
    {
        // The start is read after the delay, and the delay is not counted as fading.
        if (start)
            elapsed += dt;
        else
            start = player().getVolume(id);

        // Fading from 1 to 0 in 2 seconds gives 0.75 after half a second. A duration of 0 goes
        // straight to finish, so there is no division by zero.
        if (elapsed < duration)
            player().setVolume(id, std::lerp(*start, target, elapsed / duration));
        else
            finish();
    }

    void finish() const
    {
        player().setVolume(id, target);
        // Without music the stored id is the invalid one, and a fade on an invalid id must not be
        // taken for the music.
        const bool isMusic = id != kInvalidAudioId && id == Audio::getBackgroundMusicId();
        // Unmuting and resumeGameSound bring the music back to this value, so it has to follow the
        // fade.
        if (isMusic)
            Audio::s_bgMusicVolume = target;
        // Music needs its own stop, which also clears the track's name and id. That is why isMusic
        // is worked out beforehand.
        if (stopAtEnd)
            isMusic ? Audio::stopBackgroundMusic() : Audio::stopEffect(id);
        if (done)
            done();
        // Without this the timer would reach finish again at its next call and run the callback
        // once more.
        Audio::breakEffectVolumeFade(key);
    }
};

} // namespace

// Music

int Audio::playBackgroundMusic(const std::string& file, float volume)
{
    // A paused track counts as on and stays paused. One that the player no longer knows is started
    // again.
    if (file == s_currentBGMusic && isEffectPlayingOrPaused(s_bgMusicEffectId))
        return s_bgMusicEffectId;

    s_currentBGMusic = file;
    s_bgMusicIsPlaying = true;
    s_bgMusicVolume = volume;
    // The old track must be stopped before its id is overwritten, or nothing could reach it any
    // more.
    player().stop(s_bgMusicEffectId);
    // Muted music still starts, at volume 0, so that unmuting only has to raise it.
    s_bgMusicEffectId = player().play(file, true, getIsBGMusicMute() ? 0 : volume, kBypassMaster);
    return s_bgMusicEffectId;
}

void Audio::stopBackgroundMusic()
{
    player().stop(s_bgMusicEffectId);
    s_bgMusicEffectId = kInvalidAudioId;
    // With the name left in place, the track would still be reported as current after it was
    // stopped.
    s_currentBGMusic.clear();
    s_bgMusicIsPlaying = false;
}

void Audio::pauseBackgroundMusic()
{
    player().pause(s_bgMusicEffectId);
}

void Audio::resumeBackgroundMusic()
{
    player().resume(s_bgMusicEffectId);
}

void Audio::setBackgroundMusicVolume(float volume)
{
    // The wish is kept even while muted, and is applied when the switch is turned off.
    s_bgMusicVolume = volume;
    if (!getIsBGMusicMute())
        player().setVolume(s_bgMusicEffectId, volume, kBypassMaster);
}

// The mute switches

bool Audio::getIsBGMusicMute()
{
    return readSwitch(s_bgMusicMute, kMusicMuteKey);
}

bool Audio::getIsEffectMute()
{
    return readSwitch(s_effectMute, kEffectMuteKey);
}

void Audio::setIsBGMusicMute(bool mute)
{
    // The switch is written first, so it is saved even when no music is on. Pausing leaves
    // s_bgMusicIsPlaying set, so a paused track gets its volume too.
    if (writeSwitch(s_bgMusicMute, kMusicMuteKey, mute) && s_bgMusicIsPlaying)
        player().setVolume(s_bgMusicEffectId, mute ? 0 : s_bgMusicVolume, kBypassMaster);
}

void Audio::setIsEffectMute(bool mute)
{
    // The music's id is passed as the exception, since the music has a switch of its own.
    if (writeSwitch(s_effectMute, kEffectMuteKey, mute))
        player().setAllVolumes(mute ? 0 : 1, s_bgMusicEffectId);
}

// The registry

std::string Audio::getEffectKeyByFileName(const std::string& path)
{
    const std::string name = Files::getFileName(path);
    // "sounds/door.open.ogg" gives "door.open". A name without a dot is kept whole, because substr
    // then runs to the end.
    return name.substr(0, name.rfind('.'));
}

void Audio::addEffect(const std::string& key, const std::string& file)
{
    // A missing file is never registered, so playing its key later gives the invalid id.
    if (!FileUtils::fileExists(file)) {
        Log::debug(kFrameworkLogTag, "WARNING addEffect: Not found sound file: {}", file);
        FileUtils::locate(file); // lists it among the missing files
        return;
    }
    // Both lists grow together, since an index found in one is used in the other.
    s_effectKeyVector.push_back(key);
    s_effectVector.push_back(file);
    player().preload(file);
}

void Audio::addEffect(const std::string& file)
{
    addEffect(getEffectKeyByFileName(file), file);
}

void Audio::addEffectOnce(const std::string& file)
{
    // The check is by key and not by path, so a file of the same name in another folder is not
    // added.
    if (!isRegistered(getEffectIndexByKey(getEffectKeyByFileName(file))))
        addEffect(file);
}

int Audio::getEffectIndexByKey(const std::string& key)
{
    const auto found = std::ranges::find(s_effectKeyVector, key);
    return found == s_effectKeyVector.end() ? -1 : static_cast<int>(found - s_effectKeyVector.begin());
}

std::string Audio::getEffectFileNameByKey(const std::string& key)
{
    const int index = getEffectIndexByKey(key);
    return isRegistered(index) ? s_effectVector[index] : std::string();
}

void Audio::releaseEffect(const std::string& file)
{
    player().uncache(file);
}

void Audio::releaseEffectByKey(const std::string& key)
{
    if (const int index = getEffectIndexByKey(key); isRegistered(index))
        releaseEffect(s_effectVector[index]);
}

void Audio::clearAllEffectExcept(const std::vector<std::string>& files)
{
    // Going backwards, an erased entry shifts only those already visited. The index is signed, so
    // an empty registry ends the loop at once.
    for (auto index = std::ssize(s_effectVector); index-- > 0;) {
        if (std::ranges::find(files, s_effectVector[index]) != files.end())
            continue;
        releaseEffect(s_effectVector[index]);
        s_effectVector.erase(s_effectVector.begin() + index);
        s_effectKeyVector.erase(s_effectKeyVector.begin() + index);
    }
}

void Audio::clearAllEffect()
{
    clearAllEffectExcept(std::vector<std::string>());
}

std::vector<std::string> Audio::filesBeforeNull(std::initializer_list<const char*> files)
{
    // If there is no null, find returns the end and the whole list is taken.
    return {files.begin(), std::ranges::find(files, nullptr)};
}

// Effects

int Audio::playEffect(const std::string& key, bool loop, float volume)
{
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int Audio::playEffectByIndex(int index, bool loop, float volume)
{
    // The master volume is lowered before the effect starts, so that it is not heard for a moment.
    // An unknown index leaves the volume alone.
    if (isRegistered(index) && getIsEffectMute())
        player().setMasterVolume(0);
    return playEffectForceByIndex(index, loop, volume);
}

int Audio::playEffectForce(const std::string& key, bool loop, float volume)
{
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int Audio::playEffectForceByIndex(int index, bool loop, float volume)
{
    return isRegistered(index) ? player().play(s_effectVector[index], loop, volume) : kInvalidAudioId;
}

void Audio::stopEffect(int id)
{
    player().stop(id);
}

void Audio::pauseEffect(int id)
{
    player().pause(id);
}

void Audio::resumeEffect(int id)
{
    player().resume(id);
}

bool Audio::isEffectPlaying(int id)
{
    const AudioState state = player().getState(id);
    // A sound that is still being set up counts as playing, so a check right after playEffect does
    // not miss it.
    return state == AudioState::Initializing || state == AudioState::Playing;
}

bool Audio::isEffectPaused(int id)
{
    return player().getState(id) == AudioState::Paused;
}

bool Audio::isEffectPlayingOrPaused(int id)
{
    return player().getState(id) != AudioState::Unknown;
}

void Audio::stopAllEffect()
{
    player().stopAllExcept({s_bgMusicEffectId});
}

void Audio::pauseAllEffect()
{
    player().pauseAllExcept(s_bgMusicEffectId);
}

void Audio::resumeAllEffect()
{
    player().resumeAllExcept(s_bgMusicEffectId);
}

void Audio::stopAllEffectExcept(std::vector<int> ids)
{
    // The list is a copy, so adding the music's id does not alter the caller's.
    ids.push_back(s_bgMusicEffectId);
    player().stopAllExcept(ids);
}

std::vector<int> Audio::idsBeforeZero(int first, std::initializer_list<int> more)
{
    // A first id of 5 followed by 7, 0 and 9 gives 7 and 5. The first id is kept even if it is 0.
    std::vector<int> ids(more.begin(), std::ranges::find(more, 0));
    ids.push_back(first);
    return ids;
}

// Everything at once

void Audio::pauseGameSound()
{
    // The stored music volume is not touched, for resumeGameSound needs it.
    player().setAllVolumes(0);
}

void Audio::resumeGameSound()
{
    setBackgroundMusicVolume(s_bgMusicVolume);
    if (!getIsEffectMute())
        player().setAllVolumes(1, s_bgMusicEffectId);
}

void Audio::pauseSound3x()
{
    player().pauseAll();
}

void Audio::resumeSound()
{
    player().resumeAll();
}

// Fades

std::string Audio::setEffectVolumeFadeTo(int id, float duration, float target, float delay, bool stopAtEnd,
                                         std::function<void()> done)
{
    // The counter lasts between calls, so each fade gets a key of its own and several can run at
    // once.
    static int s_fadeCount = 0;
    const std::string key = fmt::format("_effectTimer{}", ++s_fadeCount);
    // The fade carries a copy of its key in order to unschedule itself. Breaking it off must name
    // the same timer object as its target.
    Scheduler::getInstance().schedule(&RQUtilsTimer::getInstance(), key,
                                      VolumeFade{key, id, duration, target, stopAtEnd, std::move(done)},
                                      {.delay = delay});
    return key;
}

std::string Audio::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> done)
{
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(done));
}

void Audio::breakEffectVolumeFade(const std::string& key)
{
    Scheduler::getInstance().unschedule(&RQUtilsTimer::getInstance(), key);
}

} // namespace vellory
