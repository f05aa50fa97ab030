// The name of a class or interface, for log categories, error messages and registry keys. A type declares
// `static constexpr TypeInfo kType{"Tolvane.Framework.Some.Name"};` and is identified by that object's address.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow::tolvane {

class TypeInfo {
public:
    constexpr explicit TypeInfo(std::string_view fullName) : fullName(fullName) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    std::string FullName() const { return std::string(fullName); }
    std::string Name() const { return std::string(fullName.substr(fullName.rfind('.') + 1)); }

private:
    std::string_view fullName;
};

class ITyped {
public:
    virtual ~ITyped() = default;
    // The object's own class.
    virtual const TypeInfo& Type() const = 0;
};

} // namespace saltmarrow::tolvane
