#include "framework/persistence/adapters/DataStatsCollector.h"

#include "framework/app/util/CommonUtils.h"

namespace saltmarrow::tolvane {

void DataStatsCollector::SetValue(const std::string& key, const StoredValue& value, DataType dataType, int revision)
{
    logger.Debug(fmt::format("[DataStatsCollector]: Setting value for Key{}: {}",
                             storage.contains(key) ? "" : " (FIRST TIME)", key));
    const ValueColumn column = ValueColumn::Of(dataType, logger);
    storage[key] = {value, dataType, column.name, column.sqliteType, GetSqliteBoxedValue(value, dataType),
                    true,  revision};
}

void DataStatsCollector::GetValue(const std::string& key, DataType requested, const RowReading& reading)
{
    if (!storage.contains(key))
        return;
    DataCollection& record = storage.at(key);
    const StoredValue expected =
        requested == DataType::Bool ? StoredValue(record.filteredValue == StoredValue(1)) : record.filteredValue;

    if (requested != DataType::Object && requested != record.dataType) {
        logger.Critical(fmt::format("[DataStatsCollector]: Value Data Type is not matching with the database value for "
                                    "Key: {} Requested DataType: {}",
                                    key, CommonUtils::EnumToString(requested)));
    } else if (record.comparesNextRead && expected != reading.answer) {
        logger.Critical(fmt::format("[DataStatsCollector]: Value is not matching with the database value for Key: {} "
                                    "FinalValue: {} FinalValueType: {} -> CompareValue: {}",
                                    key, TextOf(reading.answer), TypeNameOf(reading.answer), TextOf(expected)));
    }

    record.value = reading.rawValue;
    record.dataType = reading.storedType;
    record.sqliteFieldName = reading.columnName;
    record.filteredValue = reading.storedValue;
    record.comparesNextRead = reading.wasConverted;
}

const DataCollection* DataStatsCollector::Find(const std::string& key) const
{
    return storage.contains(key) ? &storage.at(key) : nullptr;
}

} // namespace saltmarrow::tolvane
