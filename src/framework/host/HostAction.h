// The action codes of the host protocol.
#pragma once

namespace vellory {

/// From the game to the host.
enum class HostAction {
    // Never sent by the bridge. It is the callback type while no request has been made.
    None = 0,
    // The numbers are the protocol itself, gaps included. An entry may move, but its number must
    // stay as the host knows it.
    OpenUrl = 1,
    SendEMail = 2,
    ShowMessageYesNo = 3,
    GetAlbumFolder = 5,
    ShowMessage = 7,
    SharePhoto = 8,
    ShowBanner = 12,
    HideBanner = 13,
    SplashOver = 14,
    EndApp = 16,
    AlbumPictureSaved = 17,
    GetAppVersion = 18,
    // Sent with two forms of text: seven fields with a place and a size, or five with margins and
    // edges.
    ShowMoreGameButton = 19,
    HideMoreGameButton = 20,
    UpdateMoreGameData = 21,
    CheckRating = 22,
    PromptForRating = 23,
    SetMoreGameFolder = 24,
    ShowMoreGameDialog = 25,
    ShowMessage3Button = 27,
    GetFolderFiles = 28,
    ShowAwardDialog = 29,
    PickPhoto = 30,
    ShowInterstitial = 31,
    BackPressed = 32,
    GetDeviceType = 33,
    AlbumSaveFinished = 34,
    IsBannerVisible = 36,
    GetTemporaryFolder = 40,
    PrepareFullScreenAd = 41,
    ShowFullScreenAd = 42,
    AnalyticsEvent = 43,
    StartRecording = 45,
    StopRecording = 46,
    PlayRecording = 47,
    StopPlayingRecording = 48,
    ClearLocalNotifications = 49,
    AddLocalNotification = 50,
    IsBannerReallyVisible = 57,
    ShowForParentDialog = 63,
    IsNetworkAvailable = 64,
    GetStoreName = 78,
    IsMoreGameEnabled = 79,
    GetSystemUptime = 80,
    ReportMoreGameClicks = 83,
    ReportRateClicks = 86,
    ReportMoreGameEvents = 89,
    PlayVideo = 90,
    ShowOfferwall = 92,
    IsOfferwallReady = 93,
    CheckOfferwallReward = 96,
    EnableInterstitialParentControl = 97,
    GetBannerSize = 102,
    IsWifiAvailable = 104,
    GetSystemName = 106,
    GetAnalyticsDeviceType = 107,
    ShowVerificationDialog = 108,
    GetLocalizedString = 114,
    Vibrate = 117,
    IsInterstitialReady = 118,
    FirstTimeRating = 124,
    GetChannel = 126,
    ImpactFeedback = 133,
    ShowCrossInterstitial = 135,
    SetNativeVersion = 136,
    ShowFeedList = 139,
    HideFeedList = 140,
    GetOnlineParameters = 148,
    HasPermission = 6000,
    RequestPermission = 6001,
};

/// From the host to the game. Any other code answers the pending request.
enum class HostEvent {
    // The only number that both enums share. A result with this code ends the game and does not
    // reach the pending callback, so a new request must not take the number of an event.
    EndApp = 16,
    VideoAdStarted = 54,
    VideoAdClosed = 55,
    // The text is a name and a value, parted by the first comma.
    CustomEvent = 56,
    MoreGameShown = 68,
    MoreGameClosed = 69,
    MoreGameSelected = 70,
    SoundReturned = 76,
    // The result number carries the news here; the text is ignored.
    OfferwallReward = 91,
    PauseSound = 94,
    ResumeSound = 95,
    InterstitialStarted = 119,
    InterstitialClosed = 120,
    InterstitialFailed = 121,
    BannerClicked = 122,
    FeedListShown = 141,
    FeedListHidden = 142,
    // The text "Y" means granted; anything else counts as refused.
    PermissionAnswered = 6002,
};

/// The one result code that means something whatever its action is.
inline constexpr int kLowMemoryResult = 15;

/// How a flag travels.
constexpr const char* hostFlag(bool flag)
{
    // Both are literals, so a view of the result stays valid. It matches the `{:d}` form that
    // flags take inside longer texts.
    return flag ? "1" : "0";
}

} // namespace vellory
