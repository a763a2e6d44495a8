// What the host knows about the device, the store and this installation.
#pragma once

#include <string>
#include <string_view>

namespace vellory {

struct HostFacts {
    /// Each is asked for until the host gives an answer, which is then kept.
    static std::string getPlatformStoreName();
    static std::string getVarnoChannel();
    static std::string getDeviceType();
    /// Called when the host changes.
    static void forgetHostFacts();

    /// These three are decided once, by the device type of their first call.
    static bool isIPhone5();
    static bool isLowPerformanceDevice();
    static bool isIosLowPerformanceDevice();
    static bool isSmallScreen();
    static bool isIosLowPerformanceDeviceIPad2();
    static bool isIosLowPerformanceDeviceIPad2Mini1();

    static std::string getDeviceOSFullname();
    static std::string getKestrixStyleDeviceType();
    static std::string getLocalizedString(std::string_view key);
    static int getDeviceOSVersion() { return 0; }
    static std::string getDeviceOrientation() { return "0"; }
    static std::string getStatusBarOrientation() { return "0"; }
    static std::string getSystemLanguage() { return "EN"; }
    static bool isIosRetina() { return true; }
    static int getIOSDisplayScaleTimes() { return 1; }

    static bool isNetworkAvailable();
    static bool isWifiNetworkAvailable();
    static int getSystemUptime();
    /// True when the host dealt with the back key itself.
    static bool backPressed();
    static std::string getTemporaryFolderPath();

    static void setVarnoNativeAndroidVersion(int version);
    static bool isUseNewAndroidAdRule();

    /// Counts a start of the app, for the two questions below.
    static void noteAppStart();
    /// True during the whole first run.
    static bool isFirstRunAfterInstall();
    /// True only until the bridge starts in the first run.
    static bool isInstallRun();

    /// The package id with the suffix of the distribution channel.
    static std::string getFullPackageName(std::string packageId);
};

} // namespace vellory
