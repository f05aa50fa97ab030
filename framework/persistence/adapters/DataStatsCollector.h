// Remembers what was last written under each key, and complains when the next read answers something else.
#pragma once

#include "framework/persistence/adapters/DataType.h"

#include <map>

namespace saltmarrow::tolvane {

// What one read of the table found.
struct RowReading {
    StoredValue answer{};
    StoredValue rawValue{};
    StoredValue storedValue{};
    bool wasConverted = false;
    DataType storedType = DataType::Int;
    std::string columnName{}; // empty when there was no row
};

struct DataCollection {
    StoredValue value;
    DataType dataType;
    std::string sqliteFieldName;
    SqliteFieldType sqliteFieldType;
    StoredValue filteredValue;
    bool comparesNextRead;
    int revision;
};

class DataStatsCollector {
public:
    explicit DataStatsCollector(LogWriter logger) : logger(logger) {}

    void SetValue(const std::string& key, const StoredValue& value, DataType dataType, int revision);
    void GetValue(const std::string& key, DataType requested, const RowReading& reading);
    // Null for a key that was not written in this run.
    const DataCollection* Find(const std::string& key) const;

private:
    LogWriter logger;
    std::map<std::string, DataCollection> storage;
};

} // namespace saltmarrow::tolvane
