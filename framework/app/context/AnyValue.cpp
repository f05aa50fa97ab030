/*
 * Turns a stored value into text by trying one exact type after another, so null, a double or an
 * enum ends as an empty string.
 */
#include "framework/app/context/AnyValue.h"

#include "framework/app/util/StringUtils.h"

#include <cstdint>

namespace saltmarrow::tolvane {

std::string AnyValue::ToText() const
{
    if (const auto* flag = As<bool>())
        return StringUtils::FlagText(*flag);
    if (const auto* number = As<std::int32_t>())
        return std::to_string(*number);
    if (const auto* number = As<std::int64_t>())
        return std::to_string(*number);
    return Or(std::string());
}

} // namespace saltmarrow::tolvane
