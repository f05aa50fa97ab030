#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/json/Fields.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow {

class DatabaseService;
class DataMigratorBlock;

struct VersionData {
    std::string version;
    DateTime date; // of its first start, in UTC

    FIELDS(version, date)
};

// Logs every data version that has run on this device, and migrates the save when a new one starts.
class DataVersionService final : public IInitializeSystem {
public:
    // Known from Initialize on.
    static inline std::string APP_VERSION;

    void Initialize() override;
    DataVersionService& AddMigratorBlock(std::shared_ptr<DataMigratorBlock> block);
    bool HasVersion(const std::string& version) const;
    std::string ToString() const;

private:
    void ReadAppVersion();
    void ReadVersionLog();
    void TryMigrateData();
    void AddVersion(const std::string& version);

    Inject<DatabaseService> database;
    std::vector<std::shared_ptr<DataMigratorBlock>> migratorBlocks;
    std::vector<VersionData> appVersions; // oldest first
    std::string versionsPath;
};

} // namespace saltmarrow
