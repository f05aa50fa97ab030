#pragma once

#include "engine/di/Inject.h"

#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

class DatabaseService;

// Two to four dotted integers. A missing component is below any present one, so 0.3 comes before 0.3.0.
struct DataVersion {
    std::vector<int> components;

    // Throws for any other text.
    static DataVersion Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const DataVersion&) const = default;
};

// Brings saved records up to the version that the block is tagged with.
class DataMigratorBlock {
public:
    virtual ~DataMigratorBlock() = default;

    DataMigratorBlock& SetVersion(std::string_view version);
    std::string version() const { return blockVersion.ToString(); }
    bool IsOfVersion(std::string_view version) const;
    bool IsOfCurrentVersion() const;
    // Whether the block lies after `fromVersion` and not after `toVersion`.
    bool CanExecute(std::string_view fromVersion, std::string_view toVersion) const;

    virtual void Execute() = 0;

protected:
    Inject<DatabaseService> database;

private:
    DataVersion blockVersion;
};

} // namespace saltmarrow
