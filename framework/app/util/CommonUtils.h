// Between an enumeration that has `ENUM_NAMES` and its names.
#pragma once

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <string>

namespace saltmarrow::tolvane {

class CommonUtils {
public:
    // Letter case does not matter; an unknown name throws.
    template <class Enum>
    static Enum ParseEnum(std::string_view text)
    {
        const auto names = EnumNames(Enum());
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (ToLower(names[i]) == ToLower(text))
                return static_cast<Enum>(i);
        }
        Fail("Requested value '{}' was not found.", text);
    }

    // A value without a name gives its number.
    template <class Enum>
    static std::string EnumToString(Enum value, bool toLower = false)
    {
        const auto names = EnumNames(value);
        const auto index = static_cast<std::size_t>(value);
        if (index >= names.size())
            return std::to_string(static_cast<int>(value));
        return toLower ? ToLower(names[index]) : std::string(names[index]);
    }
};

} // namespace saltmarrow::tolvane
