#pragma once

#include <fmt/core.h>
#include <string_view>

// The game's front to the engine log. By convention a format begins with "[{0}]", for the caller's class name.

namespace saltmarrow::LogWrapper {

void Log(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class First, class... Rest>
void Log(std::string_view format, const First& first, const Rest&... rest)
{
    Log(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(std::string_view format, const First& first, const Rest&... rest)
{
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(std::string_view format, const First& first, const Rest&... rest)
{
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// The debug lines print nothing.
template <class... Args>
void DebugLog(std::string_view /*format*/, const Args&...)
{
}

template <class... Args>
void DebugWarning(std::string_view /*format*/, const Args&...)
{
}

template <class... Args>
void DebugError(std::string_view /*format*/, const Args&...)
{
}

} // namespace saltmarrow::LogWrapper
