// The identity of the running package, and the device it runs on.
#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace saltmarrow::tolvane {

class AppSettings {
public:
    static const PackageInfo& GetPackageInfo() { return Platform::Package(); }
    static std::string version() { return GetPackageInfo().version; }
    static int buildNumber() { return GetPackageInfo().buildNumber; }
    static std::string bundleIdentifier() { return GetPackageInfo().identifier; }
    // As in "en_US".
    static std::string CurrentLocale() { return Platform::Locale(); }

    // This platform shows no badge.
    static int applicationIconBadgeNumber() { return 0; }
    static void SetApplicationIconBadgeNumber(int) {}
};

class TvDeviceInfo {
public:
    static bool IsPhoneX() { return false; }
};

} // namespace saltmarrow::tolvane
