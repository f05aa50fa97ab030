// Lets a record or behaviour list its fields once; the list drives JSON reading and writing and template loading.
//
//     struct Barrel {
//         std::string id;
//         float weight = 1;
//         FIELDS(id, weight)
//     };
//
// Where a JSON name is not the field's name, write the function out:
//
//     template <class Visit> void Fields(Visit& visit) { visit("app_id", appId); }
#pragma once

#include <array>
#include <string_view>

#define FIELDS(...)                                                                                                    \
    template <class Visit>                                                                                             \
    void Fields([[maybe_unused]] Visit& visit)                                                                         \
    {                                                                                                                  \
        __VA_OPT__(::saltmarrow::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__);)                                       \
    }

// For a class whose base has fields too; those come first.
#define FIELDS_AFTER(Base, ...)                                                                                        \
    template <class Visit>                                                                                             \
    void Fields(Visit& visit)                                                                                          \
    {                                                                                                                  \
        Base::Fields(visit);                                                                                           \
        ::saltmarrow::VisitFields(visit, #__VA_ARGS__, __VA_ARGS__);                                                   \
    }

// Put beside an enumeration that counts from 0, at namespace scope, to have it written by name and read by name or
// number. Other enumerations are numbers.
#define ENUM_NAMES(Enum, ...)                                                                                          \
    [[maybe_unused]] constexpr auto EnumNames(Enum)                                                                    \
    {                                                                                                                  \
        return std::to_array<std::string_view>({__VA_ARGS__});                                                         \
    }

namespace saltmarrow {

// Takes the first name off a comma-separated list.
std::string_view TakeFieldName(std::string_view& names);

template <class Visit, class... Values>
void VisitFields(Visit& visit, std::string_view names, Values&... values)
{
    (visit(TakeFieldName(names), values), ...);
}

} // namespace saltmarrow
