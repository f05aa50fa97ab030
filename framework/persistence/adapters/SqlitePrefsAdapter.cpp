#include "framework/persistence/adapters/SqlitePrefsAdapter.h"

#include "engine/base/Log.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/util/TimeUtils.h"
#include "framework/persistence/query/SqliteQueryBuilder.h"

namespace saltmarrow::tolvane {
namespace {

using enum SqliteFieldType;

// No value is written as a text row that holds NULL.
DataType DataTypeOf(const StoredValue& value)
{
    if (std::holds_alternative<CustomValue>(value))
        throw std::invalid_argument("Invalid T generic type for DataType: String");
    if (std::holds_alternative<int>(value))
        return DataType::Int;
    if (std::holds_alternative<std::int64_t>(value))
        return DataType::Long;
    if (std::holds_alternative<float>(value))
        return DataType::Float;
    return std::holds_alternative<bool>(value) ? DataType::Bool : DataType::String;
}

// A row changed from outside may hold anything.
template <class T>
T HeldOr(const StoredValue& value, const T& def)
{
    return std::holds_alternative<T>(value) ? std::get<T>(value) : def;
}

} // namespace

SqlitePrefsAdapter::SqlitePrefsAdapter(std::string prefix)
    : prefix(std::move(prefix)), logger(TvLogger::GetLogWriter(kType)), dataStatsCollector(logger)
{
    Attempt("Initializing of SQLite Database", [this] { InitDatabase(); });
}

void SqlitePrefsAdapter::Remove(const std::string& key)
{
    if (IsSafeToUseAPI())
        Attempt("Removing value from SQLite", [&] { sqliteDatabase->DeleteRowInTable(TABLE_NAME, KeyField(key)); });
}

void SqlitePrefsAdapter::DeleteAll()
{
    if (IsSafeToUseAPI())
        Attempt("Deleting all data from SQLite", [&] { sqliteDatabase->Query("DELETE FROM KeyValuePair"); });
}

std::vector<std::string> SqlitePrefsAdapter::GetKeys()
{
    std::vector<std::string> keys;
    if (!IsSafeToUseAPI())
        return keys;
    Attempt("Querying data from SQLite", [&] {
        for (const SqliteQueryResultRow& row : SelectRows({"key"}, std::nullopt)) {
            const std::string rowKey = row.GetText("key");
            keys.push_back(rowKey.starts_with(prefix) ? rowKey.substr(prefix.size()) : rowKey);
            logger.Debug("Getting Key Name: " + keys.back());
        }
    });
    return keys;
}

StoredValue SqlitePrefsAdapter::Get(const std::string& key, const StoredValue& def)
{
    return GetValue(key, def, DataType::Object);
}

bool SqlitePrefsAdapter::HasKey(const std::string& key)
{
    bool found = false;
    if (IsSafeToUseAPI())
        Attempt("Querying data from SQLite", [&] { found = !SelectRows({"key"}, key).empty(); });
    return found;
}

float SqlitePrefsAdapter::GetFloat(const std::string& key, float def)
{
    return HeldOr(GetValue(key, def, DataType::Float), def);
}

std::int64_t SqlitePrefsAdapter::GetLong(const std::string& key, std::int64_t def)
{
    return HeldOr(GetValue(key, def, DataType::Long), def);
}

int SqlitePrefsAdapter::GetInt(const std::string& key, int def)
{
    return HeldOr(GetValue(key, def, DataType::Int), def);
}

std::string SqlitePrefsAdapter::GetString(const std::string& key, const std::string& def)
{
    return HeldOr(GetValue(key, def, DataType::String), def);
}

bool SqlitePrefsAdapter::GetBool(const std::string& key, bool def)
{
    return HeldOr(GetValue(key, def, DataType::Bool), def);
}

void SqlitePrefsAdapter::MigrateFrom(IDataStoreAdapter& source, bool force)
{
    if (source.HasKey(MIGRATION_COMPLETED_KEY) && !force)
        return logger.Warning("This adapter already migrated.");
    const std::vector<std::string> keys = source.GetKeys();
    if (keys.empty())
        return logger.Warning("There is no data to migrate from: " + source.Type().FullName());

    logger.Debug("Starting migration process: " + source.Type().FullName());
    bool wroteAll = true;
    for (const std::string& key : keys)
        wroteAll &= SetValue(key, source.Get(key, {}));
    if (!wroteAll)
        return;
    logger.Debug("Marking adapter as migrated.");
    source.SetBool(MIGRATION_COMPLETED_KEY, true, false);
    source.PersistData();
}

void SqlitePrefsAdapter::InitDatabase()
{
    SqliteTable table(TABLE_NAME, "key", String);
    table.AddField("type", Int, false);
    table.AddField("stringValue", String, true);
    table.AddField("intValue", Int, true);
    table.AddField("boolValue", Int, true);
    table.AddField("floatValue", Float, true);
    table.AddField("updatedAt", Int, false);
    table.AddField("revision", Int, false);
    sqliteDatabase = std::make_unique<SqliteDatabase>(SqliteSchema(DB_NAME, table));
}

bool SqlitePrefsAdapter::IsSafeToUseAPI() const
{
    if (!sqliteDatabase) {
        logger.Warning(
            "Cannot use Set, Get nor Delete APIs from SQLitePrefsAdapter because SQLDatabase couldn't initialized.");
    }
    return sqliteDatabase != nullptr;
}

void SqlitePrefsAdapter::Attempt(std::string_view activity, const std::function<void()>& work) const
{
    try {
        work();
    } catch (const std::exception& error) {
        logger.Critical(fmt::format("{} is failed with following error: {}", activity, error.what()));
        Log::Write(LogType::Exception, error.what());
    }
}

SqliteField SqlitePrefsAdapter::KeyField(const std::string& key) const
{
    return {"key", String, prefix + key};
}

SqlitePrefsAdapter::Rows SqlitePrefsAdapter::SelectRows(const std::vector<std::string>& columns,
                                                        const std::optional<std::string>& key)
{
    query::SqliteQueryBuilder builder;
    builder.Select(TABLE_NAME).Fields(columns);
    std::vector<SqliteField> parameters;
    if (key) {
        builder.Where({"key = @key"});
        parameters.push_back(KeyField(*key));
    }
    return sqliteDatabase->Query(builder.GetCommandText(), parameters).value_or(SqliteQueryResult()).rows;
}

bool SqlitePrefsAdapter::SetValue(const std::string& key, const StoredValue& value)
{
    if (!IsSafeToUseAPI())
        return false;
    const DataType type = DataTypeOf(value);
    const ValueColumn column = ValueColumn::Of(type, logger);
    bool written = false;
    Attempt("Writing value to SQLite", [&] {
        const SqliteRow row = {KeyField(key),
                               {"type", Int, static_cast<int>(type)},
                               {column.name, column.sqliteType, ToSqliteValue(value)},
                               {"updatedAt", Int, static_cast<std::int32_t>(TimeUtils::GetEpochTimestamp())},
                               {"revision", Int, REVISION}};
        written = sqliteDatabase->ReplaceRowInTable(TABLE_NAME, row) == 1;
    });
    dataStatsCollector.SetValue(key, value, type, REVISION);
    return written;
}

StoredValue SqlitePrefsAdapter::GetValue(const std::string& key, const StoredValue& def, DataType requested)
{
    if (!IsSafeToUseAPI())
        return def;
    Rows rows;
    Attempt("Getting value from SQLite", [&] { rows = SelectRows({}, key); });

    RowReading reading{.answer = def, .storedType = requested};
    if (!rows.empty())
        ReadRow(rows.front(), requested, reading);
    if (reading.wasConverted)
        Convert(key, requested, reading);
    dataStatsCollector.GetValue(key, requested, reading);
    return reading.answer;
}

void SqlitePrefsAdapter::ReadRow(const SqliteQueryResultRow& row, DataType requested, RowReading& reading) const
{
    const std::optional<int> typeNumber = ParseInt(row.GetText("type"));
    if (!typeNumber)
        Fail("The preference '{}' has no type.", row.GetText("key"));
    reading.storedType = static_cast<DataType>(*typeNumber);
    reading.columnName = ValueColumn::Of(reading.storedType, logger).name;
    reading.rawValue = ToStoredValue(row.Get(reading.columnName));
    reading.storedValue = GetSqliteBoxedValue(reading.rawValue, reading.storedType);

    if (requested != DataType::Object && requested != reading.storedType)
        reading.wasConverted = true;
    else if (requested == DataType::Bool)
        reading.answer = reading.storedValue == StoredValue(1);
    else
        reading.answer = reading.storedValue;
}

// Only a text converts; otherwise the answer stays the default.
void SqlitePrefsAdapter::Convert(const std::string& key, DataType requested, RowReading& reading) const
{
    const std::string from = ValueColumn::Of(reading.storedType, logger).valueType;
    const std::string to = ValueColumn::Of(requested, logger).valueType;
    if (from != StoredType::String) {
        logger.Critical(fmt::format("Prefs key '{}' cannot be converted to {} from {}.", key, to, from));
    } else if (const std::optional<StoredValue> parsed = ParseStoredValue(to, TextOf(reading.storedValue))) {
        reading.answer = *parsed;
    } else {
        logger.Critical("Converter failed.");
        Log::Write(LogType::Exception, fmt::format("The preference '{}' is no {}.", key, to));
    }
}

void SqlitePrefsAdapterFuture::FillPayloadForKey(const std::string& forKey, ReportPayload& payload) const
{
    const DataCollection* record = Statistics().Find(forKey);
    payload["data"] = record ? TextOf(record->value) : "N/A";
    if (!record)
        return;
    payload["data_type"] = TypeNameOf(record->value);
    payload["sqlite_field_name"] = record->sqliteFieldName;
    payload["sqlite_field_type"] = ToString(record->sqliteFieldType);
    payload["data_revision"] = std::to_string(record->revision);
}

} // namespace saltmarrow::tolvane
