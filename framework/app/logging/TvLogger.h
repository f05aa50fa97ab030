// The framework's logger: it hands out writers and holds their categories, rules and plugins.
// Obtain writers on the main thread; they may then be used from any.
#pragma once

#include "framework/app/logging/LogWriter.h"
#include "framework/app/logging/Plugins.h"

#include <map>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

class TvLogger {
public:
    static constexpr const char* DEFAULT_MOCK_LOG_COLOR = "#ff00ffff";
    static constexpr const char* COLOR__RED = "#ff0000ff";
    static constexpr const char* COLOR__GREEN = "#00ff00ff";
    static constexpr const char* COLOR__BLUE = "#0000ffff";
    static constexpr const char* COLOR__YELLOW = "#ffff00ff";
    static constexpr const char* COLOR__PINK = "#ff1493ff";
    static constexpr const char* COLOR__ORANGE = "#ff8c00ff";

    static TvLogger& GetInstance();
    static LogWriter GetLogWriter(const TypeInfo& type, bool useFullClassname = false);
    static LogWriter GetLogWriter(const std::string& category);
    // Also holds for categories created later. An invalid rule throws and is not kept.
    static void SetFilterRule(const std::string& rule);
    static PluginContainer& GetPluginContainer() { return GetInstance().pluginContainer; }

    LogWriter GetWriterInstance(const std::string& category);
    Category& CreateCategoryInstance(const std::string& name);

    Configuration configuration;

private:
    TvLogger() = default;

    PluginContainer pluginContainer;
    std::vector<std::string> rulesStartedToBegining;
    std::map<std::string, Category> categories;
};

} // namespace saltmarrow::tolvane
