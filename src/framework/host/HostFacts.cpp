/*
 * Answers questions about the device, the store and this installation, partly by asking the host
 * through HostBridge and partly from flags in Settings. Store name, channel and device type pass
 * through askOnce into s_known, and some device tests keep their verdict there too. Since those
 * verdicts rest on the device type, forgetHostFacts clears texts and verdicts together. The
 * first-run answers work apart from this: noteAppStart turns off one stored flag per app start,
 * and the two questions read them.
 */
#include "framework/host/HostFacts.h"

#include "engine/core/Numbers.h"
#include "engine/files/Settings.h"
#include "framework/host/HostBridge.h"

#include <algorithm>
#include <initializer_list>

namespace vellory {

namespace {

// These two names live in saved settings and read as true when absent, so renaming one makes an
// existing installation look new again.
constexpr std::string_view kFirstRunKey = "isFirstRunAfterInstall";
constexpr std::string_view kInstallRunKey = "isFirstRunAfterInstall2";
constexpr std::string_view kNativeVersionKey = "IsNewVarnoAndroidNativeVersion";

struct ChannelSuffix {
    std::string_view channel, suffix;
};

// clang-format off
constexpr ChannelSuffix kChannelSuffixes[] = {
    {"MEIZU",       ".mz"},
    {"HUAWEI",      ".huawei"},
    {"HUAWEI_GAME", ".game.huawei"},
    {"HIAPP",       ".huawei.hiapp"},
    {"M4399",       ".m4399"},
    {"XIAOMI",      ".mi"},
    {"ALI",         ".uc"},
    {"WANDOUJIA",   ".wdj"},
    {"OPPO",        ".nearme.gamecenter"},
    {"VIVO",        ".vivo"},
    {"TOUTIAO",     ".toutiao"},
    {"CAFE_BAZAAR", ".ir"},
    {"XYX233",      ".xyx233"},
    {"SHUNWAN",     ".sw"},
    {"ZHANGYUE",    ".zy"},
    {"MEITU",       ".meitu"},
    {"ZS2345",      ".zs2345"},
    {"CHONGCHONG",  ".cc"},
    {"XQ2345",      ".xq2345"},
};
// clang-format on

// A device test that is kept is decided by the device type that its first call sees, even an unknown one.
constexpr int kNotDecided = -2;

struct Known {
    std::string store, channel, deviceType;
    int isIPhone5 = kNotDecided, isLowPerformance = kNotDecided, isIosLowPerformance = kNotDecided;
} s_known;

// An empty answer is not kept, so the next call asks the host again. The getters return copies,
// which stay valid after forgetHostFacts.
const std::string& askOnce(std::string& answer, HostAction question)
{
    if (answer.empty())
        answer = HostBridge::callaction_retstr(question);
    return answer;
}

// The test's result is stored as 0 or 1, which -2 cannot be confused with. If the type is still
// empty when isIPhone5 is first called, 0 is stored, and a later "iPhone5" changes nothing until
// forgetHostFacts.
bool decideOnce(int& decision, bool (*test)(const std::string& deviceType))
{
    if (decision == kNotDecided)
        decision = test(HostFacts::getDeviceType());
    return decision == 1;
}

bool isOneOf(const std::string& deviceType, std::initializer_list<std::string_view> types)
{
    return std::ranges::find(types, deviceType) != types.end();
}

} // namespace

std::string HostFacts::getPlatformStoreName()
{
    return askOnce(s_known.store, HostAction::GetStoreName);
}

std::string HostFacts::getVarnoChannel()
{
    return askOnce(s_known.channel, HostAction::GetChannel);
}

std::string HostFacts::getDeviceType()
{
    return askOnce(s_known.deviceType, HostAction::GetDeviceType);
}

void HostFacts::forgetHostFacts()
{
    s_known = {};
}

bool HostFacts::isIPhone5()
{
    return decideOnce(s_known.isIPhone5, [](const std::string& type) { return type == "iPhone5"; });
}

bool HostFacts::isSmallScreen()
{
    return getDeviceType().starts_with("iPhone");
}

bool HostFacts::isLowPerformanceDevice()
{
    // "iPhone" must match exactly, so "iPhone5" is not slow, while Android needs only the prefix.
    return decideOnce(s_known.isLowPerformance,
                      [](const std::string& type) { return type == "iPhone" || type.starts_with("Android"); });
}

bool HostFacts::isIosLowPerformanceDevice()
{
    return decideOnce(s_known.isIosLowPerformance, [](const std::string& type) {
        return isOneOf(type, {"iPhone", "iPad1"});
    });
}

bool HostFacts::isIosLowPerformanceDeviceIPad2()
{
    // Not kept: an empty type gives false now, and the result can change once the host names the
    // device.
    return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2"});
}

bool HostFacts::isIosLowPerformanceDeviceIPad2Mini1()
{
    return isOneOf(getDeviceType(), {"iPhone", "iPad1", "iPad2", "iPadMini1"});
}

std::string HostFacts::getDeviceOSFullname()
{
    return HostBridge::callaction_retstr(HostAction::GetSystemName);
}

std::string HostFacts::getKestrixStyleDeviceType()
{
    return HostBridge::callaction_retstr(HostAction::GetAnalyticsDeviceType);
}

std::string HostFacts::getLocalizedString(std::string_view key)
{
    return HostBridge::callaction_retstr(HostAction::GetLocalizedString, key);
}

bool HostFacts::isNetworkAvailable()
{
    return HostBridge::callaction_retstr(HostAction::IsNetworkAvailable) == "Y";
}

bool HostFacts::isWifiNetworkAvailable()
{
    return HostBridge::callaction_retstr(HostAction::IsWifiAvailable) == "Y";
}

int HostFacts::getSystemUptime()
{
    return toInt(HostBridge::callaction_retstr(HostAction::GetSystemUptime));
}

bool HostFacts::backPressed()
{
    return HostBridge::callaction_retstr(HostAction::BackPressed).starts_with('1');
}

std::string HostFacts::getTemporaryFolderPath()
{
    return HostBridge::callaction_retstr(HostAction::GetTemporaryFolder);
}

void HostFacts::setVarnoNativeAndroidVersion(int version)
{
    // Any answer but "Y" leaves the stored value alone, so a refusal does not undo an earlier 1.
    if (HostBridge::callaction_retstr(HostAction::SetNativeVersion, std::to_string(version)) == "Y")
        Settings::getInstance().set(kNativeVersionKey, 1);
}

bool HostFacts::isUseNewAndroidAdRule()
{
    return Settings::getInstance().getInt(kNativeVersionKey) == 1;
}

void HostFacts::noteAppStart()
{
    // The first start turns off the install flag and leaves the first-run flag true; the second
    // start turns that off as well. Later starts just save false again.
    Settings::getInstance().save(isInstallRun() ? kInstallRunKey : kFirstRunKey, false);
}

bool HostFacts::isFirstRunAfterInstall()
{
    return Settings::getInstance().getBool(kFirstRunKey, true);
}

bool HostFacts::isInstallRun()
{
    return Settings::getInstance().getBool(kInstallRunKey, true);
}

std::string HostFacts::getFullPackageName(std::string packageId)
{
    // With channel HUAWEI_GAME, "com.app" becomes "com.app.game.huawei". An id that already ends
    // with the suffix, or a channel without a row, comes back unchanged.
    const auto* row = std::ranges::find(kChannelSuffixes, getVarnoChannel(), &ChannelSuffix::channel);
    if (row != std::end(kChannelSuffixes) && !packageId.ends_with(row->suffix))
        packageId += row->suffix;
    return packageId;
}

} // namespace vellory
