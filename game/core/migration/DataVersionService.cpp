/*
 * Keeps a log file of the app versions started on this device and runs the migrator blocks when
 * the current one is not in it. Initialize drives it all, so the blocks have to be added before
 * that call.
 */
#include "game/core/migration/DataVersionService.h"

#include "engine/base/Files.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ApplicationConfig.h"
#include "game/core/migration/DataMigratorBlock.h"
#include "game/framework/core/LogWrapper.h"

#include <filesystem>

namespace saltmarrow {

namespace {

constexpr char kName[] = "DataVersionService";
// A line for each version installed; a longer file cannot be the log.
constexpr std::size_t kMaxLogBytes = 1024 * 1024;

} // namespace

void DataVersionService::Initialize()
{
    ReadAppVersion();
    ReadVersionLog();
    if (HasVersion(APP_VERSION))
        return;
    // Migration comes before the new entry because it takes the last logged version as its
    // starting point. If a block throws, the log is not written, so the next start tries again.
    TryMigrateData();
    AddVersion(APP_VERSION);
    Files::WriteAtomically(versionsPath, ToJsonText(appVersions));
}

DataVersionService& DataVersionService::AddMigratorBlock(std::shared_ptr<DataMigratorBlock> block)
{
    migratorBlocks.push_back(std::move(block));
    return *this;
}

// Looks through the whole log, so going back to a version that ran before migrates nothing.
bool DataVersionService::HasVersion(const std::string& version) const
{
    return std::ranges::any_of(
        appVersions, [&](auto& entry) { return DataVersion::Parse(entry.version) == DataVersion::Parse(version); });
}

std::string DataVersionService::ToString() const
{
    std::string text = fmt::format("[{}] has versions:\n", kName);
    for (const VersionData& entry : appVersions)
        text += fmt::format("{} on date {}\n", entry.version, entry.date.ToString());
    return text;
}

void DataVersionService::ReadAppVersion()
{
    APP_VERSION =
        DataVersion::Parse(database->Get<ApplicationConfig>(Constants::DB_KEY_APP_CONFIG)->version).ToString();
}

void DataVersionService::ReadVersionLog()
{
    versionsPath = Files::InDataFolder(Constants::PATH_VERSION_LOG);
    appVersions.clear();
    std::error_code ignored;
    if (!std::filesystem::exists(versionsPath, ignored))
        return;

    // A damaged log must not keep the game from starting; it counts as empty. So does one too long to be a log.
    Guard("Reading the version log", [&] {
        const std::string text = Files::Read(versionsPath, kMaxLogBytes).value_or("");
        auto logged = FromJsonText<std::vector<VersionData>>(text, versionsPath);
        // Parsed only to throw on a bad version. This precedes the move, so one bad entry leaves
        // `appVersions` empty and HasVersion, which parses the entries outside the guard, never
        // meets it.
        for (const VersionData& entry : logged)
            DataVersion::Parse(entry.version);
        appVersions = std::move(logged);
    });
}

void DataVersionService::TryMigrateData()
{
    // Without a logged version there is nothing to migrate from, so a first start runs no blocks.
    if (appVersions.empty())
        return;
    // Blocks run in the order in which they were added, without sorting, so older ones must be
    // added first.
    for (const auto& block : migratorBlocks) {
        if (!block->CanExecute(appVersions.back().version, APP_VERSION))
            continue;
        block->Execute();
        LogWrapper::DebugLog("[{0}] executed migrator block for {1}", kName, block->version());
    }
}

void DataVersionService::AddVersion(const std::string& version)
{
    appVersions.push_back({version, DateTime::UtcNow()});
    LogWrapper::DebugLog("[{0}] added new version {1}", kName, version);
}

} // namespace saltmarrow
