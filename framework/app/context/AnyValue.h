// A value of any type, or null. It is read back as exactly the type it was stored as; string literals become strings.
#pragma once

#include <any>
#include <concepts>
#include <string>
#include <utility>

namespace saltmarrow::tolvane {

class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}
    AnyValue(const char* text) : value(std::string(text)) {}
    AnyValue(std::string_view text) : value(std::string(text)) {}

    template <class T>
    requires(!std::same_as<T, AnyValue>) AnyValue(T held) : value(std::move(held)) {}

    bool IsNull() const { return !value.has_value(); }

    // Null unless it holds a T. The pointer lives as long as this object.
    template <class T>
    const T* As() const
    {
        return std::any_cast<T>(&value);
    }

    template <class T>
    T Or(T fallback) const
    {
        const T* held = As<T>();
        return held ? *held : fallback;
    }

    // Texts, integers and flags ("True", "False"); anything else is empty.
    std::string ToText() const;

private:
    std::any value;
};

} // namespace saltmarrow::tolvane
