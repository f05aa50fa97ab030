// What a class logs through: a cheap, copyable writer of one category, obtained from TvLogger.
#pragma once

#include "framework/app/TypeInfo.h"
#include "framework/app/logging/Category.h"

#include <ctime>
#include <string>

namespace saltmarrow::tolvane {

struct Configuration {
    bool timestamp = true;
    std::string timestampFormat = "[{0:yyyy-MM-dd HH:mm:ss}]";
    bool enabled = true;
    bool formatCategoryManually = false; // leaves the category out of the line
};

// The record of one log call.
struct LogFormatter {
    const Configuration* configuration = nullptr;
    std::time_t timestamp = 0; // printed as local time
    LogLevel logLevel = LogLevel::Info;
    const Category* category = nullptr;
    std::string message{};
    std::string color{};

    bool isEnabled() const { return configuration->enabled && category->IsEnabled(logLevel); }
    std::string BuildMessage() const;
};

class IPlugin : public ITyped {
public:
    virtual void Write(const LogFormatter& record) = 0;
};

class LogWriter {
public:
    // Writes nothing; for a field that gets its real writer later.
    LogWriter() = default;
    LogWriter(const Category& category, IPlugin& plugin, const Configuration& configuration)
        : category(&category), plugin(&plugin), configuration(&configuration)
    {
    }

    explicit operator bool() const { return plugin != nullptr; }

    void Verbose(std::string message) const { Log(LogLevel::Verbose, std::move(message)); }
    void Debug(std::string message) const { Log(LogLevel::Debug, std::move(message)); }
    void Info(std::string message) const { Log(LogLevel::Info, std::move(message)); }
    void Warning(std::string message) const { Log(LogLevel::Warning, std::move(message)); }
    void Critical(std::string message) const { Log(LogLevel::Critical, std::move(message)); }
    void Fatal(std::string message) const { Log(LogLevel::Fatal, std::move(message)); }
    void Log(LogLevel level, std::string message, std::string color = {}) const;

private:
    const Category* category = nullptr;
    IPlugin* plugin = nullptr;
    const Configuration* configuration = nullptr;
};

} // namespace saltmarrow::tolvane
