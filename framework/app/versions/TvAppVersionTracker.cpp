/*
 * Detects that the app version differs from the one last recorded, appends a record to a stored
 * history and runs the migrator registered for that exact pair of versions. Track drives it: it
 * initialises the shared state, reads the stored JSON, decides between install and update, saves,
 * and then hands over to the migrator. The helpers share the service pointer, logger and migrator
 * map, and expect Init to have filled them.
 */
#include "framework/app/versions/TvAppVersionTracker.h"

#include "engine/base/Lists.h"
#include "engine/json/Serialize.h"
#include "framework/app/TvApp.h"
#include "framework/app/context/Context.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/registry/ServiceLocator.h"
#include "framework/app/util/TimeUtils.h"
#include "framework/persistence/IPersistencyService.h"
#include "framework/services/identity/IUserService.h"

namespace saltmarrow::tolvane {
namespace {

using enum VersionChangeRecord::EnumAction;

constexpr const char* StorageKey = TvAppVersionTracker::PERSISTENCY__CORE_APP_VERSION_TRACK_DATA;

LogWriter logger;
// Doubles as the sign that Init has run; Forget sets it back to null so that a later Init takes
// effect.
IPersistencyService* persistencyService = nullptr;
std::map<std::string, std::shared_ptr<IVersionChangeMigrator>> migratorMap;

// Missing and unreadable text both give no value. Track then starts from an empty history, and its
// save replaces what was stored.
std::optional<VersionTrackData> ReadStoredData()
{
    const std::string text = persistencyService->GetString(StorageKey, "");
    if (text.empty())
        return std::nullopt;
    try {
        return FromJsonText<std::optional<VersionTrackData>>(text, StorageKey);
    } catch (const std::exception& error) {
        logger.Critical(std::string("Cannot read the tracking data: ") + error.what());
        return std::nullopt;
    }
}

VersionChangeRecord RecordChange(VersionTrackData& data, VersionChangeRecord::EnumAction action)
{
    const VersionChangeRecord* previous = FindIf(
        data.VersionChangeHistory, [&](const VersionChangeRecord& each) { return each.Index == data.CurrentIndex; });
    // The previous record is read here, before push_back may move the vector's elements. In an
    // empty history nothing has index 0, so the first record gets index 1 and comes from "0.0.0"
    // with build 0.
    VersionChangeRecord record{
        .Index = data.CurrentIndex + 1,
        .Action = action,
        .Timestamp = std::to_string(TimeUtils::GetEpochTimestamp()),
        .FromVersion = previous ? previous->ToVersion : TvAppVersionTracker::EMPTY_VERSION,
        .FromBuildNumber = previous ? previous->ToBuildNumber : TvAppVersionTracker::EMPTY_BUILD_NUMBER,
        .ToVersion = TvApp::AppVersion(),
        .ToBuildNumber = TvApp::AppBuildNumber(),
    };
    data.VersionChangeHistory.push_back(record);
    data.CurrentIndex = record.Index;
    data.LastTrackedVersion = record.ToVersion;
    data.LastTrackedBuildNumber = record.ToBuildNumber;
    persistencyService->SetString(StorageKey, ToJsonText(data), true);
    logger.Info("Version change tracked: " + record.ToLogString());
    return record;
}

// Guards each operation on its own, so that a std::exception from one does not keep Destroy from
// running. The answer is what Migrate returned, or false if it threw.
bool RunOperations(IVersionChangeMigrator& migrator, const std::string& fromVersion, const std::string& toVersion)
{
    const std::string name = migrator.Type().Name();
    const std::string subject = fmt::format(R"(for migrator from "{}" to "{}" [{}])", fromVersion, toVersion, name);
    // True means that the work did not throw, not that a migration succeeded.
    const auto run = [&](std::string_view operation, const std::function<void()>& work) {
        logger.Info(fmt::format("Running {} operation {}", operation, subject));
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            logger.Critical(fmt::format(
                "An exception occured during migrator {} execution with key \"{}\"!!! [{}]\n\tException: {}",
                operation == "BACKUP" ? "backup" : operation, migrator.MigratorKey(), name, error.what()));
            return false;
        }
    };

    bool migrated = false;
    run("BACKUP", [&] { migrator.Backup(); });
    if (!run("MIGRATE", [&] { migrated = migrator.Migrate(); }))
        run("ROLLBACK", [&] { migrator.Rollback(); });
    logger.Info("Execution completed " + subject);
    run("DESTROY", [&] { migrator.Destroy(); });
    return migrated;
}

} // namespace

std::string VersionChangeRecord::ToLogString() const
{
    return ToJsonText(*this);
}

std::string VersionTrackData::ToLogString() const
{
    return ToJsonText(*this);
}

void TvAppVersionTracker::Forget()
{
    TrackData = {};
    persistencyService = nullptr;
    migratorMap.clear();
}

void TvAppVersionTracker::Init()
{
    if (persistencyService)
        return;
    logger = TvLogger::GetLogWriter("TvAppVersionTracker");
    persistencyService = &ServiceLocator::Instance().GetService<IPersistencyService>();
    const AnyValue& migrators = Context::GetInstance().GetData(
        CoreAppConsts::Context::NAME, CoreAppConsts::Context::KEY__VERSION_CHANGE_MIGRATOR_MAP);
    // Null entries are skipped, and of two migrators with the same key the later one stays.
    for (const auto& migrator : migrators.Or(VersionChangeMigrators())) {
        if (migrator)
            migratorMap[migrator->MigratorKey()] = migrator;
    }
}

void TvAppVersionTracker::Track()
{
    Init();
    const std::optional<VersionTrackData> stored = ReadStoredData();
    TrackData = stored.value_or(VersionTrackData());
    if (!stored) {
        logger.Info("No tracking data found, creating a new one.");
    } else if (TrackData.LastTrackedVersion == TvApp::AppVersion()) {
        // A new build of the same version, say 1.2.0(5) to 1.2.0(6), ends here: nothing is
        // recorded and the stored build number stays 5.
        logger.Info(fmt::format("Version change is not detected, skipping tracking action [lastTracked:{}| current:{}]",
                                getVersionStr(TrackData.LastTrackedVersion, TrackData.LastTrackedBuildNumber),
                                getVersionStr(TvApp::AppVersion(), TvApp::AppBuildNumber())));
        return;
    }

    // The user service is asked only when no data was read. An established player without data
    // counts as an update from "0.0.0", so a migrator with the key "0.0.0_1.4.0" can run at 1.4.0.
    const bool isInstall = !stored && ServiceLocator::Instance().GetService<IUserService>().IsFirstInstall();
    const VersionChangeRecord record = RecordChange(TrackData, isInstall ? INSTALL : UPDATE);
    if (!isInstall)
        runMigrator(record.FromVersion, record.ToVersion);
}

// False covers an empty version, a missing migrator, a migration that threw and one that answered
// false.
bool TvAppVersionTracker::runMigrator(const std::string& fromVersion, const std::string& toVersion)
{
    if (fromVersion.empty() || toVersion.empty())
        return false;
    logger.Info(fmt::format(R"(Trying to run migrator from "{}" to "{})", fromVersion, toVersion));
    // Steps are not chained: going from 1.0 to 1.2 looks up "1.0_1.2" and ignores "1.0_1.1" and
    // "1.1_1.2".
    const auto found = migratorMap.find(getMigratorKey(fromVersion, toVersion));
    if (found == migratorMap.end()) {
        logger.Info(fmt::format(R"(Cannot find migrator from "{}" to "{}, so skipping it.)", fromVersion, toVersion));
        return false;
    }
    return RunOperations(*found->second, fromVersion, toVersion);
}

std::string TvAppVersionTracker::getVersionStr(const std::string& version, int buildNumber)
{
    return fmt::format("{}({})", version, buildNumber);
}

// Has to join the versions just as AbstractVersionChangeMigrator::MigratorKey does, or runMigrator
// finds nothing.
std::string TvAppVersionTracker::getMigratorKey(const std::string& fromVersion, const std::string& toVersion)
{
    return fromVersion + "_" + toVersion;
}

} // namespace saltmarrow::tolvane
