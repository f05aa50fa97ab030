// Work that runs once, at the first start after one particular version was replaced by another.
#pragma once

#include "framework/app/TypeInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

class IVersionChangeMigrator : public ITyped {
public:
    virtual std::string FromVersion() const = 0;
    virtual std::string ToVersion() const = 0;
    virtual std::string MigratorKey() const = 0;

    virtual void Backup() = 0;
    virtual bool Migrate() = 0;
    // Runs when Migrate throws, not when it answers false.
    virtual void Rollback() = 0;
    virtual void Destroy() = 0;
};

// What the core context holds under "versionchangemigratormap".
using VersionChangeMigrators = std::vector<std::shared_ptr<IVersionChangeMigrator>>;

class AbstractVersionChangeMigrator : public IVersionChangeMigrator {
public:
    AbstractVersionChangeMigrator(std::string fromVersion, std::string toVersion)
        : fromVersion(std::move(fromVersion)), toVersion(std::move(toVersion))
    {
    }

    std::string FromVersion() const override { return fromVersion; }
    std::string ToVersion() const override { return toVersion; }
    std::string MigratorKey() const override { return fromVersion + "_" + toVersion; }

private:
    std::string fromVersion;
    std::string toVersion;
};

class EmptyVersionChangeMigrator final : public AbstractVersionChangeMigrator {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Core.App.EmptyVersionChangeMigrator"};
    const TypeInfo& Type() const override { return kType; }

    using AbstractVersionChangeMigrator::AbstractVersionChangeMigrator;

    void Backup() override {}
    bool Migrate() override { return true; }
    void Rollback() override {}
    void Destroy() override {}
};

} // namespace saltmarrow::tolvane
