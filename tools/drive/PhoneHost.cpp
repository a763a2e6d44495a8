/*
 * Answers the game's queries from fixed values, the store name and one banner flag, which perform
 * sets and answer reports. Ending the app goes to the Director.
 */
#include "drive/PhoneHost.h"

#include "desktop/Options.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"

#include <fmt/core.h>

namespace vellory {

void PhoneHost::perform(HostAction action, std::string_view)
{
    if (action == HostAction::ShowBanner || action == HostAction::HideBanner)
        m_bannerShown = action == HostAction::ShowBanner;
    else if (action == HostAction::EndApp)
        Director::getInstance().end();
}

std::string PhoneHost::answer(HostAction action, std::string_view)
{
    switch (action) {
    case HostAction::GetStoreName:
    // The channel and the store are the same string here.
    case HostAction::GetChannel: return m_store;
    case HostAction::GetDeviceType: return "Android";
    case HostAction::GetAppVersion: return std::string(gameVersion());
    case HostAction::IsBannerVisible:
    case HostAction::IsBannerReallyVisible: return m_bannerShown ? "Y" : "N";
    case HostAction::GetBannerSize:
        // Doubled braces print as single ones, so a frame 768 wide gives "{768,90}".
        return fmt::format("{{{},{}}}", Director::getInstance().getView().getFrameSize().width, kBannerPixels);
    case HostAction::IsMoreGameEnabled: return "1";
    case HostAction::IsNetworkAvailable:
    case HostAction::IsWifiAvailable:
    case HostAction::SetNativeVersion: return "Y";
    case HostAction::GetTemporaryFolder: return folder("tmp");
    case HostAction::GetAlbumFolder: return folder("album");
    // Any query not listed gets an empty string.
    default: return {};
    }
}

std::string PhoneHost::folder(const char* name) const
{
    // The folder is created on every query, before its path is handed out, so the caller need not
    // create it.
    FileUtils::createFolders(m_dataFolder + name);
    return m_dataFolder + name;
}

} // namespace vellory
