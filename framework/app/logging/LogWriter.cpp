#include "framework/app/logging/LogWriter.h"

#include "engine/base/Strings.h"

#include <fmt/chrono.h>

namespace saltmarrow::tolvane {
namespace {

// Turns the "{0:yyyy-MM-dd HH:mm:ss}" notation into that of the formatting library.
std::string FormatLocalTime(std::string format, std::time_t time)
{
    static constexpr std::pair<const char*, const char*> Fields[] = {{"yyyy", "%Y"}, {"mm", "%M"}, {"MM", "%m"},
                                                                     {"dd", "%d"},   {"HH", "%H"}, {"ss", "%S"}};
    for (const auto& [field, conversion] : Fields)
        format = ReplaceAll(format, field, conversion);
    return fmt::format(fmt::runtime(format), fmt::localtime(time));
}

} // namespace

std::string LogFormatter::BuildMessage() const
{
    std::string line = "[Tv] ";
    if (configuration->timestamp)
        line += FormatLocalTime(configuration->timestampFormat, timestamp) + " ";
    line += "[" + ToString(logLevel == LogLevel::Custom ? LogLevel::Debug : logLevel) + "] ";
    if (!configuration->formatCategoryManually)
        line += "[" + category->GetName() + "] ";
    line += message;
    return color.empty() ? line : "<color=" + color + ">" + line + "</color>";
}

void LogWriter::Log(LogLevel level, std::string message, std::string color) const
{
    if (plugin)
        plugin->Write({configuration, std::time(nullptr), level, category, std::move(message), std::move(color)});
}

} // namespace saltmarrow::tolvane
