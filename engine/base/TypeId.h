// Names and identities of types that need only be declared.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace saltmarrow {

// The type's name as written, without the project's namespace.
template <class T>
constexpr std::string_view TypeName()
{
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of(";]"));
    constexpr std::string_view project = "saltmarrow::";
    return name.starts_with(project) ? name.substr(project.size()) : name;
}

// The same for an object's run-time class, for messages.
std::string ClassName(const std::type_info& type);

// One per type; its address is the type's identity.
struct TypeTag {
    std::string_view name;
};
using TypeId = const TypeTag*;

template <class T>
inline constexpr TypeTag typeTag{TypeName<T>()};

template <class T>
constexpr TypeId TypeIdOf()
{
    return &typeTag<T>;
}

} // namespace saltmarrow
