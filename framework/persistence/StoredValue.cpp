#include "framework/persistence/StoredValue.h"

#include "engine/base/Strings.h"
#include "framework/app/util/StringUtils.h"

#include <array>
#include <fmt/format.h>

namespace saltmarrow::tolvane {

std::string TypeNameOf(const StoredValue& value)
{
    static constexpr std::array NameByIndex = {
        "NULL", StoredType::Int, StoredType::Long, StoredType::Float, StoredType::String, StoredType::Bool};
    const auto* custom = std::get_if<CustomValue>(&value);
    return custom ? custom->typeName : NameByIndex.at(value.index());
}

std::string TextOf(const StoredValue& value)
{
    return std::visit(
        []<class Held>(const Held& held) -> std::string {
            if constexpr (std::is_same_v<Held, std::monostate>)
                return "NULL";
            else if constexpr (std::is_same_v<Held, CustomValue>)
                return held.text;
            else if constexpr (std::is_same_v<Held, bool>)
                return StringUtils::FlagText(held);
            else if constexpr (std::is_same_v<Held, float>)
                return fmt::format("{:.7G}", held);
            else
                return fmt::to_string(held);
        },
        value);
}

std::optional<StoredValue> ParseStoredValue(const std::string& typeName, const std::string& text)
{
    if (typeName == StoredType::Int)
        return ParseInt(text);
    if (typeName == StoredType::Long)
        return ParseLong(text);
    if (typeName == StoredType::Float)
        return ParseFloat(text);
    if (typeName == StoredType::Bool)
        return StringUtils::ParseFlag(text);
    if (typeName == StoredType::String)
        return text;
    if (typeName == StoredType::Double && ParseDouble(text))
        return CustomValue{typeName, text};
    return std::nullopt;
}

} // namespace saltmarrow::tolvane
