// The one channel between the game and its host, and the delayed calls of the whole framework. Main thread only.
#pragma once

#include "framework/host/Host.h"

#include <functional>

namespace vellory {

/// The custom events that the bridge posts; what they carry is the event's text.
namespace HostNotification {
inline constexpr const char* kFullScreenAdStarted = "_qvGetFreeStartedRQBase";
inline constexpr const char* kMoreGame = "qvMoreGameEvent";
inline constexpr const char* kOfferwall = "qvOfferwallNotifi";
inline constexpr const char* kInterstitialStarted = "qvInterstitialStartedNotif";
inline constexpr const char* kInterstitialClosed = "qvInterstitialClosedNotif";
inline constexpr const char* kInterstitialFailed = "qvInterstitialFailNotif";
inline constexpr const char* kBannerClicked = "qvAdsClick";
inline constexpr const char* kFeedListShown = "qvFeedListShowNotif";
inline constexpr const char* kFeedListHidden = "qvFeedListHideNotif";
inline constexpr const char* kPermission = "qvAndroidPermissionNotif";
} // namespace HostNotification

struct HostBridge {
    using ActionCallback = std::function<void(int result, const char* text)>;

    /// Begins afresh, not yet started, with a host that outlives its use.
    /// Null goes back to the Java host, which is silent where there is no Java.
    static void setHost(Host* host);

    /// Called once at launch, before any banner or more-games request.
    static void start();
    static bool isStarted();

    static void callaction_void(HostAction action, std::string_view text = {});
    static std::string callaction_retstr(HostAction action, std::string_view text = {});
    /// The callback replaces the pending one, and stays pending after it has run.
    static void callaction_void_callback(HostAction type, int tag, std::string_view text, ActionCallback callback);
    static void clearActionCallback();
    static HostAction getLastActionCallbackType();

    /// Where every host delivers its results.
    static void onHostResult(int result, std::string_view text, int action);
    /// Acts on a result that the bridge understands itself; false leaves it to the pending callback.
    static bool handleActionCallback(int result, std::string_view text, HostEvent event);

    /// Runs the function once after the delay, whatever scene is showing by then.
    static void delayExecute(float delay, std::function<void(float)> function);
};

} // namespace vellory
