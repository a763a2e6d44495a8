// All of the game's sound: one music track, effects by key, the player's two mute switches and volume fades.
#pragma once

#include "engine/audio/SoundDevice.h"

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace vellory {

/// Music bypasses the audio player's master volume, which leaves that volume free to silence the effects.
class Audio {
public:
    /// Loops the file. Asking for the track that is already on changes nothing, not even its volume.
    static int playBackgroundMusic(const std::string& file, float volume = 1);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static void setBackgroundMusicVolume(float volume);
    static float getBackgroundMusicVolume() { return s_bgMusicVolume; }
    static int getBackgroundMusicId() { return s_bgMusicEffectId; }

    // The mute switches are kept in the settings store. Muted sounds go on playing, unheard.
    static bool getIsBGMusicMute();
    static bool getIsEffectMute();
    static void setIsBGMusicMute(bool mute);
    static void setIsEffectMute(bool mute);

    /// The file's name without its folder and extension.
    static std::string getEffectKeyByFileName(const std::string& path);
    /// Registers and preloads a file that exists. Keys may repeat; the first one is the one found.
    static void addEffect(const std::string& key, const std::string& file);
    static void addEffect(const std::string& file);
    static void addEffectOnce(const std::string& file);
    static int getEffectIndexByKey(const std::string& key);
    static std::string getEffectFileNameByKey(const std::string& key);

    /// The sound's id, or -1 when the key is not registered.
    static int playEffect(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectByIndex(int index, bool loop = false, float volume = 1);
    /// Plays without consulting the mute switch.
    static int playEffectForce(const std::string& key, bool loop = false, float volume = 1);
    static int playEffectForceByIndex(int index, bool loop = false, float volume = 1);

    static void stopEffect(int id);
    static void pauseEffect(int id);
    static void resumeEffect(int id);
    static bool isEffectPlaying(int id);
    static bool isEffectPaused(int id);
    static bool isEffectPlayingOrPaused(int id);

    // These leave the music alone.
    static void stopAllEffect();
    static void pauseAllEffect();
    static void resumeAllEffect();
    static void stopAllEffectExcept(std::vector<int> ids);
    /// A 0 after the first id ends the list.
    static void stopAllEffectExcept(int first, std::convertible_to<int> auto... more)
    {
        stopAllEffectExcept(idsBeforeZero(first, {static_cast<int>(more)...}));
    }

    // Releasing frees a file's data and keeps its key; clearing forgets the key too.
    static void releaseEffect(const std::string& file);
    static void releaseEffectByKey(const std::string& key);
    static void clearAllEffectExcept(const std::vector<std::string>& files);
    /// A null ends the list.
    static void clearAllEffectExcept(const char* first, std::convertible_to<const char*> auto... more)
    {
        clearAllEffectExcept(filesBeforeNull({first, more...}));
    }
    static void clearEffect() { clearAllEffect(); }
    static void clearAllEffect();

    /// Turns everything down to nothing, and up again as far as the mute switches allow; the sounds run on meanwhile.
    static void pauseGameSound();
    static void resumeGameSound();
    /// Holds every sound where it is, and lets it go on.
    static void pauseSound3x();
    static void resumeSound();

    /// Returns the key with which the fade can be broken off.
    static std::string setEffectVolumeFadeTo(int id, float duration, float target, float delay = 0,
                                             bool stopAtEnd = false, std::function<void()> done = {});
    static std::string stopEffectFadeOut(int id, float duration, float delay = 0, std::function<void()> done = {});
    /// The volume stays where it has got to, and the fade's `done` is not called.
    static void breakEffectVolumeFade(const std::string& key);

    /// The value of a mute switch that has not been read from the settings store yet.
    static constexpr int kUnread = -1;

    static inline int s_bgMusicEffectId = kInvalidAudioId;
    static inline std::string s_currentBGMusic;
    static inline bool s_bgMusicIsPlaying = false;
    static inline float s_bgMusicVolume = 1;
    static inline int s_bgMusicMute = kUnread;
    static inline int s_effectMute = kUnread;
    /// The registry: keys and their files, in step.
    static inline std::vector<std::string> s_effectKeyVector;
    static inline std::vector<std::string> s_effectVector;

private:
    static std::vector<int> idsBeforeZero(int first, std::initializer_list<int> more);
    static std::vector<std::string> filesBeforeNull(std::initializer_list<const char*> files);
};

} // namespace vellory
