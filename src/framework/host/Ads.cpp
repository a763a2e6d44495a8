/*
 * Turns the game's wishes for advertising, more games and ratings into an action code and a line
 * of text, and passes both to the host through `HostBridge`. Questions go the same way and come
 * back as short strings. Banner and more-games button geometry is converted from design units to
 * device pixels on the way out, and the banner size back again on the way in. Two values are kept
 * between calls: the last banner height position, and a count that all the rationed interstitials
 * share. `HostBridge::start` has to come before `showAds` and `updateMoreGameData`, which
 * otherwise end the game.
 */
#include "framework/host/Ads.h"

#include "engine/app/Director.h"
#include "engine/core/Numbers.h"
#include "engine/files/Settings.h"
#include "framework/host/HostFacts.h"
#include "framework/host/HostServices.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Strings.h"
#include "framework/utils/Time.h"

namespace vellory {

namespace {

constexpr auto send = HostBridge::callaction_void;
constexpr auto ask = HostBridge::callaction_retstr;

// In design units, as the caller gave it, so it may also be a negative placement code. It is -1
// until the first banner is requested.
int s_adsLastPosY = -1;
// Counts the calls of the rationed `showChartboost` from startup, resume and the play button
// together.
int s_callsSinceInterstitial = 0;

const View& view()
{
    return Director::getInstance().getView();
}

// Maps one coordinate along one axis. `origin` is where the design area begins on the screen,
// negative when the screen crops it. Take scale 2, origin -100 and a design 500 wide on a screen
// 800 wide. `Design` sends 50 to 0. `NearEdge` cancels the origin, so 0 lands on 0, the near edge.
// `FarEdge` adds it twice, so 500 lands on 1000 - 200 = 800, the far edge.
int toPixelPosition(int design, float origin, float scale, RQAlignment alignment)
{
    float pixels = origin + scale * static_cast<float>(design);
    if (alignment == RQAlignment::FarEdge)
        pixels += origin;
    else if (alignment == RQAlignment::NearEdge)
        pixels -= origin;
    return truncateToInt(pixels);
}

// Each coordinate is tested by itself, so a placement code for x can go with a real position for
// y. With x = -1 the text starts with "-1", whatever the scale.
std::string pixelPlace(int x, int y, RQAlignment alignment)
{
    return fmt::format("{},{}", x >= 0 ? Ads::design2RuntimeX(x, alignment) : x,
                       y >= 0 ? Ads::design2RuntimeY(y, alignment) : y);
}

// Ends the game when the bridge has not been started. The caller must still return on false, since
// the call to `end` does not leave the caller's function.
bool requireStarted(std::string_view operation)
{
    if (!HostBridge::isStarted()) {
        debugLog(operation, "please call ::start");
        Director::getInstance().end();
    }
    return HostBridge::isStarted();
}

} // namespace

int Ads::design2RuntimeX(int x, RQAlignment alignment)
{
    return toPixelPosition(x, view().getViewport().minX(), view().getScaleX(), alignment);
}

int Ads::design2RuntimeY(int y, RQAlignment alignment)
{
    return toPixelPosition(y, view().getViewport().minY(), view().getScaleY(), alignment);
}

// Lengths are only scaled. The origin and the alignment matter to positions alone.
int Ads::design2RuntimeW(int width)
{
    return truncateToInt(static_cast<float>(width) * view().getScaleX());
}

int Ads::design2RuntimeH(int height)
{
    return truncateToInt(static_cast<float>(height) * view().getScaleY());
}

float Ads::runtime2DesignW(int width)
{
    return static_cast<float>(width) / view().getScaleX();
}

float Ads::runtime2DesignH(int height)
{
    return static_cast<float>(height) / view().getScaleY();
}

void Ads::showAds(std::string_view adId, char position, int x, int y, int width, int height, RQAlignment alignment,
                  Vec2 offset)
{
    if (!requireStarted("showAds"))
        return;
    // Stored after the start check, so a refused request leaves the old value.
    s_adsLastPosY = y;
    // The text has eight fields, as the place supplies two: position, x, y, width, height, unit,
    // and the two offsets. The offset is a distance, so it is scaled like a width and a height.
    send(HostAction::ShowBanner,
         fmt::format("{},{},{},{},{},{},{}", position, pixelPlace(x, y, alignment),
                     width > 0 ? design2RuntimeW(width) : width, height > 0 ? design2RuntimeH(height) : height, adId,
                     design2RuntimeW(truncateToInt(offset.x)), design2RuntimeH(truncateToInt(offset.y))));
}

void Ads::hideAds()
{
    send(HostAction::HideBanner, {});
}

int Ads::getAdsLastPosY()
{
    return s_adsLastPosY;
}

bool Ads::isAdsVisible()
{
    return ask(HostAction::IsBannerVisible, {}) == "Y";
}

bool Ads::isAdsReallyVisible()
{
    return ask(HostAction::IsBannerReallyVisible, {}) == "Y";
}

Size Ads::getAdsSize(char position)
{
    Size pixels;
    // The position travels as a text of one character. The host answers in device pixels, which
    // are cut to whole numbers before they are turned into design units.
    Strings::parsePositionCString(ask(HostAction::GetBannerSize, {&position, 1}), pixels.width, pixels.height);
    return {runtime2DesignW(truncateToInt(pixels.width)), runtime2DesignH(truncateToInt(pixels.height))};
}

void Ads::prepareAdsFullScreen(std::string_view text)
{
    send(HostAction::PrepareFullScreenAd, text);
}

void Ads::showAdsFullScreen()
{
    send(HostAction::ShowFullScreenAd, {});
}

void Ads::showChartboost(RQChartboostLocation location)
{
    send(HostAction::ShowInterstitial, std::to_string(static_cast<int>(location)));
}

void Ads::showChartboost(int every, bool force, bool forceAlso, RQChartboostLocation location)
{
    // With `every` = 3, the first two calls return here and the third goes on. The count rises
    // before the force flags are looked at, and a forced showing also sets it back to 0, so the
    // next unforced one is again three calls away.
    if (++s_callsSinceInterstitial != every && !force && !forceAlso)
        return;
    showChartboost(location);
    s_callsSinceInterstitial = 0;
}

void Ads::showChartboostOnAppStartup(bool skip, bool force, bool forceAlso, int every)
{
    // On the first run after installation, or with `skip` set, the call is not even counted.
    if (!HostFacts::isFirstRunAfterInstall() && !skip)
        showChartboost(every, force, forceAlso, RQChartboostLocation::Startup);
}

void Ads::showChartboostOnAppResume(bool force, bool forceAlso, int every)
{
    showChartboost(every, force, forceAlso, RQChartboostLocation::Resume);
}

void Ads::showChartboostOnPlayButton(bool, bool force, bool forceAlso, int every)
{
    constexpr std::string_view kFirstPlayKey = "isFirstPlay";
    // Tested before the first-play flag, so that a press that comes too soon neither uses up the
    // free first play nor counts towards the next interstitial.
    if (!Time::canClick("playClick", 3000))
        return;
    // A missing setting reads as true, which makes the very first accepted press the free one. It
    // is saved as false at once and does not raise the count.
    if (Settings::getInstance().getBool(kFirstPlayKey, true))
        Settings::getInstance().save(kFirstPlayKey, false);
    else
        showChartboost(every, force, forceAlso, RQChartboostLocation::Startup);
}

// The location is not passed on, so the answer is the same for all of them.
bool Ads::isInterstitialReady(RQChartboostLocation)
{
    return ask(HostAction::IsInterstitialReady, {}) == "1";
}

void Ads::showVarnoCrossInterstitial()
{
    debugLog("showVarnoCrossInterstitial", "RQUtils::showVarnoCrossInterstitial Play Ads");
    send(HostAction::ShowCrossInterstitial, {});
}

void Ads::setChartboostParentControlEnabled()
{
    send(HostAction::EnableInterstitialParentControl, {});
}

void Ads::showFeedList(float x, float y, float width, float height)
{
    // Unlike the banner, the list goes out in the caller's own units, with two decimals and "|||"
    // between the fields: 1.5 is sent as "1.50".
    send(HostAction::ShowFeedList, fmt::format("{:.2f}|||{:.2f}|||{:.2f}|||{:.2f}", x, y, width, height));
}

void Ads::hideFeedList()
{
    send(HostAction::HideFeedList, {});
}

void Ads::showOfferwall()
{
    send(HostAction::ShowOfferwall, {});
}

void Ads::checkOfferwallRewardOnStartup()
{
    send(HostAction::CheckOfferwallReward, {});
}

bool Ads::isOfferwallReady()
{
    return ask(HostAction::IsOfferwallReady, {}) == "1";
}

void Ads::showMoreGameButton(int x, int y, int width, int height, std::string_view text1, std::string_view text2,
                             RQAlignment alignment, char kind)
{
    send(HostAction::ShowMoreGameButton,
         fmt::format("{},{},{},{},{},{}", pixelPlace(x, y, alignment), design2RuntimeW(width), design2RuntimeH(height),
                     kind, text1, text2));
}

void Ads::showMoreGameButtonNew(int xMargin, int yMargin, int hAlign, int vAlign, bool flag)
{
    // Only 1 and 2 name an edge. With any other value on either axis nothing is sent.
    const auto isEdge = [](int alignment) { return alignment == 1 || alignment == 2; };
    if (!isEdge(hAlign) || !isEdge(vAlign))
        return debugLog("showMoreGameButtonNew", "Wrong Alignment Parameter for showMoreGameButtonNew.");
    // The margins are distances from an edge, so they are scaled without the origin.
    send(HostAction::ShowMoreGameButton,
         fmt::format("{},{},{},{},{:d}", design2RuntimeW(xMargin), design2RuntimeH(yMargin), hAlign, vAlign, flag));
}

void Ads::hideMoreGameButton()
{
    send(HostAction::HideMoreGameButton, {});
}

void Ads::setMoreGameFolder(std::string_view folder)
{
    send(HostAction::SetMoreGameFolder, folder);
}

void Ads::showMoreGameDialog(std::string_view a, std::string_view b)
{
    send(HostAction::ShowMoreGameDialog, fmt::format("{},{}", a, b));
}

void Ads::updateMoreGameData(std::string_view text, bool flag, std::string_view appId)
{
    if (appId.empty() || appId == "debug_appid")
        HostServices::showMessage("ERROR", "please set APPID");
    if (requireStarted("updateMoreGameData"))
        send(HostAction::UpdateMoreGameData, fmt::format("{},{:d},{}", text, flag, appId));
}

void Ads::setMoreGameDialogClickCallbackEnabled(bool enabled)
{
    send(HostAction::ReportMoreGameClicks, hostFlag(enabled));
}

void Ads::setMoreGameEventCallbackEnabled()
{
    send(HostAction::ReportMoreGameEvents, {});
}

bool Ads::isMoreGameEnabled()
{
    // Anything but "0" means enabled, even an empty answer. The other yes-or-no questions here
    // work the other way round and need an exact "Y" or "1".
    return ask(HostAction::IsMoreGameEnabled, {}) != "0";
}

void Ads::callRating(bool prompt, std::string_view title, std::string_view message, std::string_view link, bool flag)
{
    // Both actions take the same text, with the flag written as 1 or 0.
    send(prompt ? HostAction::PromptForRating : HostAction::CheckRating,
         fmt::format("{},{},{},{:d}", title, message, link, flag));
}

void Ads::checkRatingOnStartup(std::string_view title, std::string_view message, std::string_view link, bool flag)
{
    callRating(false, title, message, link, flag);
}

void Ads::promptForRating(std::string_view title, std::string_view message, std::string_view link, bool flag)
{
    callRating(true, title, message, link, flag);
    HostServices::umengEvent0("initiativeRate");
}

void Ads::firstTimeRating(std::string_view title, std::string_view message, std::string_view link)
{
    const std::string channel = HostFacts::getVarnoChannel();
    // These two channels have an action of their own, whose text carries no flag. All others get
    // the ordinary startup check with the flag off.
    if (channel == "GOOGLE_PLAY" || channel == "CAFE_BAZAAR")
        send(HostAction::FirstTimeRating, fmt::format("{},{},{}", title, message, link));
    else
        checkRatingOnStartup(title, message, link, false);
}

void Ads::setRateClickCallbackEnabled(bool enabled)
{
    send(HostAction::ReportRateClicks, hostFlag(enabled));
}

} // namespace vellory
