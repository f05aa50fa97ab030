// A value of the key/value stores, with its type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace saltmarrow::tolvane {

// A value of a type beyond the five usual ones, as its text.
struct CustomValue {
    std::string typeName;
    std::string text;

    bool operator==(const CustomValue&) const = default;
};

// `std::monostate` is no value.
using StoredValue = std::variant<std::monostate, int, std::int64_t, float, std::string, bool, CustomValue>;

// The names under which stored data and reports know the types.
struct StoredType {
    static constexpr const char* Int = "System.Int32";
    static constexpr const char* Long = "System.Int64";
    static constexpr const char* Float = "System.Single";
    static constexpr const char* String = "System.String";
    static constexpr const char* Bool = "System.Boolean";
    static constexpr const char* Double = "System.Double";
};

inline bool IsNull(const StoredValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}

// Both are "NULL" for no value. A float keeps seven significant digits.
std::string TypeNameOf(const StoredValue& value);
std::string TextOf(const StoredValue& value);
// Nothing when the type is none of `StoredType` or the text is no value of it.
std::optional<StoredValue> ParseStoredValue(const std::string& typeName, const std::string& text);

} // namespace saltmarrow::tolvane
