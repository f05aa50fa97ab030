// A named source of log lines, with a switch for each level, and the text rules that set those switches.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace saltmarrow::tolvane {

enum class LogLevel { Verbose, Debug, Info, Warning, Critical, Fatal, Custom };

std::string ToString(LogLevel level);

class Category {
public:
    explicit Category(std::string name) : name(std::move(name)) {}

    const std::string& GetName() const { return name; }
    bool IsEnabled(LogLevel level) const { return activityStates.at(static_cast<std::size_t>(level)); }
    void SetEnabled(LogLevel level, bool enabled) { activityStates.at(static_cast<std::size_t>(level)) = enabled; }
    // True when the rule concerned this category.
    bool SetFilterRule(const std::string& rule);

private:
    std::string name;
    std::array<bool, 7> activityStates{false, true, true, true, true, true, true};
};

// Rules read "ServiceLocator.debug|info=false", "Service*.warning=0", "*.verbose=1" or "*.=false".
class LoggerRuleProcessor {
public:
    using LevelStates = std::vector<std::pair<LogLevel, bool>>;

    // Empty when the rule does not concern the category. Throws for an invalid rule.
    static LevelStates GetAffectedLogLevelsByRule(const std::string& rule, const std::string& categoryName);
    // Throws if the rule is invalid for any category that it could concern.
    static void Check(const std::string& rule);
};

} // namespace saltmarrow::tolvane
