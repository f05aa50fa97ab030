// Keeps a history of the app versions that have run on this device, and runs the migrator for each change.
#pragma once

#include "framework/app/versions/VersionChangeMigrator.h"

namespace saltmarrow::tolvane {

struct VersionChangeRecord {
    enum class EnumAction { INSTALL, UPDATE };

    int Index = 0;
    EnumAction Action = EnumAction::INSTALL;
    std::string Timestamp{}; // epoch seconds
    std::string FromVersion{};
    int FromBuildNumber = 0;
    std::string ToVersion{};
    int ToBuildNumber = 0;

    std::string ToLogString() const;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("index", Index);
        visit("action", Action);
        visit("timestamp", Timestamp);
        visit("fromVersion", FromVersion);
        visit("fromBuildNumber", FromBuildNumber);
        visit("toVersion", ToVersion);
        visit("toBuildNumber", ToBuildNumber);
    }
};

struct VersionTrackData {
    std::vector<VersionChangeRecord> VersionChangeHistory; // oldest first
    std::string LastTrackedVersion;
    int LastTrackedBuildNumber = 0;
    int CurrentIndex = 0;

    std::string ToLogString() const;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("versionChangeHistory", VersionChangeHistory);
        visit("lastTrackedVersion", LastTrackedVersion);
        visit("lastTrackedBuildNumber", LastTrackedBuildNumber);
        visit("currentIndex", CurrentIndex);
    }
};

class TvAppVersionTracker {
public:
    static constexpr const char* PERSISTENCY__CORE_APP_VERSION_TRACK_DATA = "sttg/coreapp/versiontrackdata";
    static constexpr const char* EMPTY_VERSION = "0.0.0";
    static constexpr int EMPTY_BUILD_NUMBER = 0;

    static inline VersionTrackData TrackData;

    // Only the first call counts, until the engine ends.
    static void Init();
    static void Forget();
    // Compares version names only. A change is stored before its migrator runs, so a migration is never retried.
    static void Track();

    static bool runMigrator(const std::string& fromVersion, const std::string& toVersion);
    static std::string getVersionStr(const std::string& version, int buildNumber);
    static std::string getMigratorKey(const std::string& fromVersion, const std::string& toVersion);
};

} // namespace saltmarrow::tolvane
