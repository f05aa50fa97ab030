// Throwing errors, and catching them where one piece of the frame ends and the next begins.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace saltmarrow {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailFormatted(fmt::string_view format, fmt::format_args arguments);

// Throws an `Error`: `Fail("No sprite '{}'", name)`.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... arguments)
{
    FailFormatted(format, fmt::make_format_args(arguments...));
}

// What the exception being handled says.
std::string DescribeCurrentException();
// Logs the exception being handled as an error.
void LogCurrentException(std::string_view where);

// Runs `work`; an exception is logged with `where`, and gives false.
template <class Work>
bool Guard(std::string_view where, Work&& work)
{
    try {
        work();
        return true;
    } catch (...) {
        LogCurrentException(where);
        return false;
    }
}

} // namespace saltmarrow
