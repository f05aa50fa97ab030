// A named, typed value: a column of a table, a value to write, or the descriptor of a result column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace saltmarrow::tolvane {

enum class SqliteFieldType { Undefined, Int, Float, String };

// `std::monostate` is SQL's NULL.
using SqliteValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, std::string>;

std::string ToString(SqliteFieldType type);
// NULL is the empty text; floats keep 7 significant digits and doubles 15.
std::string ToText(const SqliteValue& value);

struct SqliteField {
    std::string name;
    SqliteFieldType type;
    SqliteValue value;

    SqliteField(std::string name, SqliteFieldType type, SqliteValue value = {});
    SqliteField(std::string name, std::string_view nativeType, SqliteValue value = {});

    // A copy whose value is narrowed to its type: a 32-bit integer, a 32-bit float or a text.
    SqliteField NarrowedCopy() const;

    bool HasValue() const { return !std::holds_alternative<std::monostate>(value); }
    std::string sqliteNativeType() const { return GetNativeTypeFromFieldType(type); }
    std::string GetStringValue() const { return ToText(value); }
    // These two throw unless the value is a number.
    std::int32_t GetIntValue() const;
    float GetFloatValue() const;

    // Both log an error for a type that has no counterpart.
    static std::string GetNativeTypeFromFieldType(SqliteFieldType type);
    static SqliteFieldType GetFieldTypeFromNativeType(std::string_view nativeType);
};

} // namespace saltmarrow::tolvane
