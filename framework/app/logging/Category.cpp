#include "framework/app/logging/Category.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace saltmarrow::tolvane {
namespace {

using LevelStates = LoggerRuleProcessor::LevelStates;

constexpr std::array LevelNames = {"Verbose", "Debug", "Info", "Warning", "Critical", "Fatal", "Custom"};
constexpr std::string_view Wildcard = "*.";

struct Rule {
    std::string target;
    bool state;
};

Rule ParseRule(const std::string& text)
{
    const std::string rule(Trim(text));
    const std::size_t equals = rule.find('=');
    const std::string state = equals == rule.npos ? "" : rule.substr(equals + 1);
    const bool on = state == "1" || state == "true";
    if (equals == 0 || !(on || state == "0" || state == "false"))
        throw std::invalid_argument("Invalid Rule. For example: category.subcategory=true");
    return {rule.substr(0, equals), on};
}

LevelStates ParseLevels(std::string list, bool state, bool isNamed)
{
    list.erase(0, list.find_first_not_of(Wildcard));
    if (list.empty() && isNamed) {
        throw std::invalid_argument("Invalid rule for Logger. You should also enter a log level at the end of rule. "
                                    "For Example: logcategory.debug|info|verbose");
    }
    if (list.empty())
        list = "verbose|debug|info|warning|critical|fatal|custom";

    LevelStates states;
    for (const std::string& item : Split(list, "|")) {
        const auto name = std::ranges::find(LevelNames, item, [](const char* level) { return ToLower(level); });
        if (name == LevelNames.end())
            continue;
        const std::pair entry(static_cast<LogLevel>(name - LevelNames.begin()), state);
        if (std::ranges::count(states, entry) > 0)
            throw std::invalid_argument("Invalid rule for Logger. The level " + item + " is named twice.");
        states.push_back(entry);
    }
    return states;
}

} // namespace

std::string ToString(LogLevel level)
{
    return LevelNames.at(static_cast<std::size_t>(level));
}

bool Category::SetFilterRule(const std::string& rule)
{
    const LevelStates states = LoggerRuleProcessor::GetAffectedLogLevelsByRule(rule, name);
    for (const auto& [level, enabled] : states) {
        SetEnabled(level, enabled);
        Log::Info(fmt::format("[Category] Setting Log Level: {} -> {}", ToString(level), enabled ? "YES" : "NO"));
    }
    return !states.empty();
}

LevelStates LoggerRuleProcessor::GetAffectedLogLevelsByRule(const std::string& rule, const std::string& categoryName)
{
    const auto [target, state] = ParseRule(rule);
    const std::size_t wildcard = target.find(Wildcard);
    if (wildcard == target.npos) {
        const bool isNamed = target.starts_with(categoryName + ".");
        return isNamed ? ParseLevels(target.substr(categoryName.size()), state, true) : LevelStates();
    }
    const bool matches = categoryName.size() > wildcard && categoryName.starts_with(target.substr(0, wildcard));
    return matches ? ParseLevels(target.substr(wildcard), state, false) : LevelStates();
}

void LoggerRuleProcessor::Check(const std::string& rule)
{
    const auto [target, state] = ParseRule(rule);
    if (const std::size_t wildcard = target.find(Wildcard); wildcard != target.npos) {
        ParseLevels(target.substr(wildcard), state, false);
        return;
    }
    // A full class name has dots of its own, so any dot may be where the category ends.
    for (std::size_t dot = target.find('.', 1); dot != target.npos; dot = target.find('.', dot + 1))
        ParseLevels(target.substr(dot), state, true);
}

} // namespace saltmarrow::tolvane
