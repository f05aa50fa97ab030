// Keeps each value as one row of an SQLite table, durable at once. Failures are logged and reads give their default.
#pragma once

#include "framework/persistence/IDataStoreAdapter.h"
#include "framework/persistence/adapters/DataStatsCollector.h"
#include "framework/persistence/sqlite/SqliteDatabase.h"

namespace saltmarrow::tolvane {

class SqlitePrefsAdapter : public virtual IDataStoreAdapter, public IDataStoreAdapterMigration {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Database.SqlitePrefsAdapter"};
    const TypeInfo& Type() const override { return kType; }

    static constexpr const char* DB_NAME = "_PlatformPrefs";
    static constexpr const char* TABLE_NAME = "KeyValuePair";
    static constexpr const char* MIGRATION_COMPLETED_KEY = "_migration_completed";
    static constexpr int REVISION = 1;

    explicit SqlitePrefsAdapter(std::string prefix);

    void Set(const std::string& key, const StoredValue& value) override { SetValue(key, value); }
    void SetFloat(const std::string& key, float value, bool) override { SetValue(key, value); }
    void SetLong(const std::string& key, std::int64_t value, bool) override { SetValue(key, value); }
    void SetInt(const std::string& key, int value, bool) override { SetValue(key, value); }
    void SetString(const std::string& key, const std::string& value, bool) override { SetValue(key, value); }
    void SetBool(const std::string& key, bool value, bool) override { SetValue(key, value); }
    void Remove(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetKeys() override;
    void PersistData() override {}

    // A flag comes back as the integer 1 or 0.
    StoredValue Get(const std::string& key, const StoredValue& def) override;
    bool HasKey(const std::string& key) override;
    float GetFloat(const std::string& key, float def) override;
    std::int64_t GetLong(const std::string& key, std::int64_t def) override;
    int GetInt(const std::string& key, int def) override;
    std::string GetString(const std::string& key, const std::string& def) override;
    bool GetBool(const std::string& key, bool def) override;

    EventBroadcaster<std::string>& Broadcaster() override { return broadcaster; }

    // The source is marked as migrated only once every one of its values has been written.
    void MigrateFrom(IDataStoreAdapter& source, bool force) override;

protected:
    const DataStatsCollector& Statistics() const { return dataStatsCollector; }

private:
    using Rows = std::vector<SqliteQueryResultRow>;

    void InitDatabase();
    bool IsSafeToUseAPI() const;
    void Attempt(std::string_view activity, const std::function<void()>& work) const;
    SqliteField KeyField(const std::string& key) const;
    Rows SelectRows(const std::vector<std::string>& columns, const std::optional<std::string>& key);

    bool SetValue(const std::string& key, const StoredValue& value);
    StoredValue GetValue(const std::string& key, const StoredValue& def, DataType requested);
    void ReadRow(const SqliteQueryResultRow& row, DataType requested, RowReading& reading) const;
    void Convert(const std::string& key, DataType requested, RowReading& reading) const;

    std::string prefix;
    LogWriter logger;
    std::unique_ptr<SqliteDatabase> sqliteDatabase; // null when it could not be opened
    DataStatsCollector dataStatsCollector;
    EventBroadcaster<std::string> broadcaster;
};

// The shadow store of the persistence service.
class SqlitePrefsAdapterFuture final : public SqlitePrefsAdapter, public IDataStoreAdapterFuture {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.Database.SqlitePrefsAdapterFuture"};
    const TypeInfo& Type() const override { return kType; }

    SqlitePrefsAdapterFuture() : SqlitePrefsAdapter("") {}

    std::string Name() const override { return "Sqlite"; }
    void FillPayloadForKey(const std::string& forKey, ReportPayload& payload) const override;
};

} // namespace saltmarrow::tolvane
