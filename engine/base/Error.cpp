/*
 * Throws formatted errors and puts the exception being handled into words for the log.
 */
#include "engine/base/Error.h"

#include "engine/base/Log.h"

namespace saltmarrow {

void FailFormatted(fmt::string_view format, fmt::format_args arguments)
{
    throw Error(fmt::vformat(format, arguments));
}

std::string DescribeCurrentException()
{
    try {
        // Throws the handled exception again to learn its type; outside a catch block this would
        // end the process.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown error";
    }
}

void LogCurrentException(std::string_view where)
{
    Log::Write(LogType::Exception, fmt::format("{}: {}", where, DescribeCurrentException()));
}

} // namespace saltmarrow
