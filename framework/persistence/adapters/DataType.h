// The kinds of row in the SQLite preferences table, and the column in which each keeps its value.
#pragma once

#include "engine/json/Fields.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/persistence/StoredValue.h"
#include "framework/persistence/sqlite/SqliteField.h"

namespace saltmarrow::tolvane {

// The numbers are stored. `Object` only ever asks for a value of any kind.
enum class DataType { Int, Float, String, Bool, Long, Object };

ENUM_NAMES(DataType, "Int", "Float", "String", "Bool", "Long", "Object")

struct ValueColumn {
    const char* name;
    SqliteFieldType sqliteType;
    const char* valueType;

    // The text column, with a complaint, for a type that has none.
    static ValueColumn Of(DataType type, const LogWriter& logger);
};

SqliteValue ToSqliteValue(const StoredValue& value);
StoredValue ToStoredValue(const SqliteValue& value);
// The value as a row of that type holds it, a flag as 1 or 0. One that does not fit is logged and stays as it is.
StoredValue GetSqliteBoxedValue(const StoredValue& value, DataType type);

} // namespace saltmarrow::tolvane
