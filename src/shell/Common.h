// What every scene shares: the sound controller, the music, the banner and the interstitial.
#pragma once

#include "content/tables/SoundTemplate.h"
#include "framework/host/Ads.h"
#include "shell/QVAudioControllerT.h"

namespace vellory {

class Action;

extern template class QVAudioControllerT<SoundTemplate>;

/// Whether the last banner request asked for the top of the screen.
inline bool g_isTopBannerAds = false;

struct Common {
    static QVAudioControllerT<SoundTemplate> sound;

    static void loadCommonEffect() { sound.preload("Common"); }
    /// Plays a row of the sound table as the music; a key without a row leaves the music alone.
    static void playMusic(const std::string& key);

    static void showAds(bool top);
    /// In design units; zero where the host shows no banner.
    static Size getAdsSize();
    static void showChartBoost(RQChartboostLocation location, bool force, bool forceAlso);
};

/// A step of a storyboard that plays a sound.
Action* playSound(std::string key);

} // namespace vellory
