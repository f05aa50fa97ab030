// The engine log: any thread may write to it, and listeners decide where the lines go.
#pragma once

#include "engine/base/Delegate.h"

#include <string_view>

namespace saltmarrow {

enum class LogType { Log, Warning, Error, Exception };

std::string_view LogTypeName(LogType type);

class Log {
public:
    // Called on the thread that wrote the line, one line at a time.
    using Listener = Delegate<void(LogType, std::string_view)>;

    static void Info(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Write(LogType type, std::string_view message);

    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);

    // Errors and exceptions logged so far.
    static int ErrorCount();
    // Warnings and errors also go to standard error unless this is switched off.
    static void SetEcho(bool echo);
};

} // namespace saltmarrow
