/*
 * Holds the shared sound controller and passes requests for music, banner and interstitial on with
 * the codes they need.
 */
#include "shell/Common.h"

#include "content/tables/CommonTemplate.h"
#include "engine/actions/Actions.h"

namespace vellory {

namespace {
// The host's placement codes.
constexpr char kBannerPosition = '5';
// The same number as kAtBottom, but it goes in a different argument, the one before it.
constexpr int kCentred = -2;
constexpr int kAtTop = -1;
constexpr int kAtBottom = -2;
} // namespace

template class QVAudioControllerT<SoundTemplate>;

QVAudioControllerT<SoundTemplate> Common::sound;

void Common::playMusic(const std::string& key)
{
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::Tem(key))
        Audio::playBackgroundMusic(sound.getSoundFilePath(key, row), row->volume);
}

void Common::showAds(bool top)
{
    // CommonWithNewFunction reads this to tell which edge the banner takes.
    g_isTopBannerAds = top;
    Ads::showAds(CommonTemplate::valueOf("Google:GOOGLE_ADS_ID"), kBannerPosition, kCentred, top ? kAtTop : kAtBottom);
}

Size Common::getAdsSize()
{
    return Ads::getAdsSize(kBannerPosition);
}

void Common::showChartBoost(RQChartboostLocation location, bool force, bool forceAlso)
{
    Ads::showChartboost(1, force, forceAlso, location);
}

Action* playSound(std::string key)
{
    // The step owns its key, and the controller is asked when the step runs, not when it is built.
    return call([key = std::move(key)] { Common::sound.play(key); });
}

} // namespace vellory
