#include "framework/persistence/adapters/DataType.h"

#include "engine/base/Log.h"
#include "framework/app/util/CommonUtils.h"
#include "framework/app/util/StringUtils.h"

namespace saltmarrow::tolvane {
namespace {

std::optional<StoredValue> Narrow(const StoredValue& value, DataType type)
{
    const std::string text = TextOf(value);
    switch (type) {
    case DataType::Int:
        return ParseInt(text);
    case DataType::Long:
        return ParseLong(text);
    case DataType::Float:
        return std::holds_alternative<float>(value) ? value : ParseStoredValue(StoredType::Float, text);
    case DataType::Bool:
        if (const std::optional<bool> flag = StringUtils::ParseFlag(text))
            return int{*flag};
        if (const std::optional<int> number = ParseInt(text))
            return int{*number != 0};
        return std::nullopt;
    default:
        return value;
    }
}

} // namespace

ValueColumn ValueColumn::Of(DataType type, const LogWriter& logger)
{
    switch (type) {
    case DataType::Int:
        return {"intValue", SqliteFieldType::Int, StoredType::Int};
    case DataType::Float:
        return {"floatValue", SqliteFieldType::Float, StoredType::Float};
    case DataType::String:
        return {"stringValue", SqliteFieldType::String, StoredType::String};
    case DataType::Bool:
        return {"boolValue", SqliteFieldType::Int, StoredType::Bool};
    case DataType::Long:
        return {"intValue", SqliteFieldType::Int, StoredType::Long};
    default:
        const std::string name = CommonUtils::EnumToString(type);
        logger.Warning("DataType is not known for field name: " + name);
        logger.Debug("DataType is not known for SqlFieldType: " + name);
        logger.Warning("DataType is not known for field type: " + name);
        return Of(DataType::String, logger);
    }
}

SqliteValue ToSqliteValue(const StoredValue& value)
{
    return std::visit(
        []<class Held>(const Held& held) -> SqliteValue {
            if constexpr (std::is_same_v<Held, CustomValue>)
                return held.text;
            else
                return held;
        },
        value);
}

StoredValue ToStoredValue(const SqliteValue& value)
{
    return std::visit(
        [&]<class Held>(const Held& held) -> StoredValue {
            if constexpr (std::is_same_v<Held, double>)
                return CustomValue{StoredType::Double, ToText(value)};
            else
                return held;
        },
        value);
}

StoredValue GetSqliteBoxedValue(const StoredValue& value, DataType type)
{
    const std::optional<StoredValue> narrowed = Narrow(value, type);
    if (!narrowed)
        Log::Write(LogType::Exception, fmt::format("'{}' is no {}.", TextOf(value), CommonUtils::EnumToString(type)));
    return narrowed.value_or(value);
}

} // namespace saltmarrow::tolvane
