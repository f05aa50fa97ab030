/*
 * Turns values into text and numbers, and maps field types to and from the SQL names of their
 * columns. A field carries a declared type beside a value that may be of another kind: the
 * constructors take both as they come, and NarrowedCopy brings the value into line through the
 * getters. A type or name without a counterpart is logged and carried on as undefined, whereas
 * asking for a number where none is held throws.
 */
#include "framework/persistence/sqlite/SqliteField.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#include <stdexcept>

namespace saltmarrow::tolvane {
namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(std::int32_t value) const { return std::to_string(value); }
    std::string operator()(std::int64_t value) const { return std::to_string(value); }
    // The digits counted are significant ones, not decimals: the float 12345678 becomes
    // 1.234568E+07.
    std::string operator()(float value) const { return fmt::format("{:.7G}", value); }
    std::string operator()(double value) const { return fmt::format("{:.15G}", value); }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const std::string& value) const { return value; }
};

template <class Number>
Number NumberOf(const SqliteField& field)
{
    // A bool counts as a number here, 1 or 0, while NULL and text throw, even a text such as "12".
    // A 64-bit integer too large for 32 bits keeps its low bits: 4294967297 gives 1.
    return std::visit(
        [&]<class Held>(const Held& held) -> Number {
            if constexpr (std::is_arithmetic_v<Held>)
                return static_cast<Number>(held);
            else
                throw std::invalid_argument("The field " + field.name + " holds no number.");
        },
        field.value);
}

void LogUndefinedType(std::string_view type)
{
    Log::Error(fmt::format("[SQLITE] Tried to get undefined SQLite field type={}", type));
}

} // namespace

std::string ToString(SqliteFieldType type)
{
    switch (type) {
    case SqliteFieldType::Undefined:
        return "Undefined";
    case SqliteFieldType::Int:
        return "Int";
    case SqliteFieldType::Float:
        return "Float";
    case SqliteFieldType::String:
        return "String";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToText(const SqliteValue& value)
{
    return std::visit(TextForm{}, value);
}

SqliteField::SqliteField(std::string name, SqliteFieldType type, SqliteValue value)
    : name(std::move(name)), type(type), value(std::move(value))
{
}

SqliteField::SqliteField(std::string name, std::string_view nativeType, SqliteValue value)
    : SqliteField(std::move(name), GetFieldTypeFromNativeType(nativeType), std::move(value))
{
}

SqliteField SqliteField::NarrowedCopy() const
{
    // NULL throws under Int and Float, since those getters need a number, but becomes an empty
    // text under String. An undefined type leaves the value untouched.
    switch (type) {
    case SqliteFieldType::Int:
        return {name, type, GetIntValue()};
    case SqliteFieldType::Float:
        return {name, type, GetFloatValue()};
    case SqliteFieldType::String:
        return {name, type, GetStringValue()};
    default:
        return *this;
    }
}

std::int32_t SqliteField::GetIntValue() const
{
    return NumberOf<std::int32_t>(*this);
}

float SqliteField::GetFloatValue() const
{
    return NumberOf<float>(*this);
}

std::string SqliteField::GetNativeTypeFromFieldType(SqliteFieldType type)
{
    switch (type) {
    case SqliteFieldType::Int:
        return "INTEGER";
    case SqliteFieldType::Float:
        return "REAL";
    case SqliteFieldType::String:
        return "TEXT";
    default:
        LogUndefinedType(ToString(type));
        return "UNDEFINED";
    }
}

SqliteFieldType SqliteField::GetFieldTypeFromNativeType(std::string_view nativeType)
{
    // Searching through the forward mapping keeps the two directions in step. The match is exact,
    // so "INT" or "integer" ends as Undefined. A new type has to join this list too, or its name
    // is not recognised.
    for (SqliteFieldType type : {SqliteFieldType::Int, SqliteFieldType::Float, SqliteFieldType::String}) {
        if (nativeType == GetNativeTypeFromFieldType(type))
            return type;
    }
    LogUndefinedType(nativeType);
    return SqliteFieldType::Undefined;
}

} // namespace saltmarrow::tolvane
