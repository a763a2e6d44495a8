// The app stores whose rules the game follows, by the names that the host reports.
#pragma once

#include "framework/host/HostFacts.h"

namespace vellory {

namespace Store {
inline constexpr std::string_view kGooglePlay = "GOOGLE_PLAY";
inline constexpr std::string_view kYunOS = "YunOS";
inline constexpr std::string_view kHuaweiChina = "huaweicn";
inline constexpr std::string_view kHuaweiInTouch = "Huawei_InTouch";
inline constexpr std::string_view kChinaTelecom = "China_Telecom";
} // namespace Store

inline constexpr std::string_view kRatingPlea =
    "If you like this game please rate it to keep free updates coming. Thanks!";

inline bool isStore(std::string_view name)
{
    return HostFacts::getPlatformStoreName() == name;
}

/// Two stores allow no dialog that links out of the game.
inline bool storeAllowsInfoDialog()
{
    return !isStore(Store::kHuaweiInTouch) && !isStore(Store::kChinaTelecom);
}

/// The game's own page in the store of this channel.
inline std::string storePageLink()
{
    return "market://details?id=" + HostFacts::getFullPackageName("com.varno.vellory.cn");
}

} // namespace vellory
