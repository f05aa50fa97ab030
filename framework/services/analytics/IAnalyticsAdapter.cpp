#include "framework/services/analytics/IAnalyticsAdapter.h"

#include "framework/app/logging/TvLogger.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

bool HasAnalyticsContext(const LogWriter& logger)
{
    const bool exists = Context::GetInstance().HasContext(AnalyticsContext::NAME);
    if (!exists)
        logger.Critical("The context 'AnalyticsService' is not defined. Analytics Service will not be initialized.");
    return exists;
}

LogWriter AbstractAnalyticsAdapter::Logger() const
{
    return TvLogger::GetLogWriter(Type());
}

bool AbstractAnalyticsAdapter::MayDoWithout(const char* contextKey, std::string_view typeName,
                                            ConfigOptions options) const
{
    if (Context::GetInstance().ContainsData(AnalyticsContext::NAME, contextKey)) {
        if (CheckOption(options, ConfigOptions::Nullable))
            return true;
        Logger().Critical(
            fmt::format("The context does not contain a valid {}. It should be type of {}.", contextKey, typeName));
        return false;
    }
    if (!CheckOption(options, ConfigOptions::Required))
        return true;
    Logger().Critical(
        fmt::format("The context does not contain mandotary property '{}'. Analytics Service will not be initialized.",
                    contextKey));
    return false;
}

} // namespace saltmarrow::tolvane
