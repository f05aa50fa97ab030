#include "framework/app/logging/TvLogger.h"

#include <stdexcept>

namespace saltmarrow::tolvane {

TvLogger& TvLogger::GetInstance()
{
    // Never destroyed: writers point into it until the process ends.
    static TvLogger* const instance = new TvLogger;
    return *instance;
}

LogWriter TvLogger::GetLogWriter(const TypeInfo& type, bool useFullClassname)
{
    return GetLogWriter(useFullClassname ? type.FullName() : type.Name());
}

LogWriter TvLogger::GetLogWriter(const std::string& category)
{
    return GetInstance().GetWriterInstance(category);
}

void TvLogger::SetFilterRule(const std::string& rule)
{
    LoggerRuleProcessor::Check(rule);
    TvLogger& logger = GetInstance();
    logger.rulesStartedToBegining.push_back(rule);
    for (auto& [name, category] : logger.categories)
        category.SetFilterRule(rule);
}

LogWriter TvLogger::GetWriterInstance(const std::string& category)
{
    if (!pluginContainer.HasPlugin())
        pluginContainer.AddPlugin(std::make_shared<PlatformNativeLoggerPlugin>());
    return {CreateCategoryInstance(category), pluginContainer, configuration};
}

Category& TvLogger::CreateCategoryInstance(const std::string& name)
{
    if (name.empty())
        throw std::invalid_argument("Category cannot be empty or null.");
    const auto [entry, isNew] = categories.try_emplace(name, name);
    if (isNew) {
        for (const std::string& rule : rulesStartedToBegining)
            entry->second.SetFilterRule(rule);
    }
    return entry->second;
}

} // namespace saltmarrow::tolvane
