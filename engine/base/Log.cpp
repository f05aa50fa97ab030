/*
 * Counts, echoes and passes on log lines, with all state behind one mutex. Write holds the lock
 * while the listeners run, so a slow listener holds up other threads that log.
 */
#include "engine/base/Log.h"

#include "engine/base/Event.h"

#include <cstdio>
#include <mutex>

namespace saltmarrow {
namespace {

struct LogState {
    // Recursive, because a listener may itself log on the thread that already holds the lock.
    std::recursive_mutex mutex;
    Event<LogType, std::string_view> listeners;
    int errorCount = 0;
    bool echo = true;
    bool isNotifying = false;
};

// Never freed: destructors and worker threads may log while the process ends.
LogState& State()
{
    static LogState* state = new LogState;
    return *state;
}

} // namespace

std::string_view LogTypeName(LogType type)
{
    // In the order of LogType, whose value is the index.
    constexpr std::array<std::string_view, 4> names{"Log", "Warning", "Error", "Exception"};
    return names[static_cast<std::size_t>(type)];
}

void Log::Write(LogType type, std::string_view message)
{
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Relies on Error and Exception coming last in LogType.
    if (type >= LogType::Error)
        ++state.errorCount;
    if (state.echo && type != LogType::Log)
        std::fputs(fmt::format("{}: {}\n", LogTypeName(type), message).c_str(), stderr);

    // What a listener logs does not come back to the listeners.
    if (std::exchange(state.isNotifying, true))
        return;
    // Guard logs a listener's exception through Write while isNotifying is still set, so that line
    // is counted and echoed but not sent to the listeners. Since Guard swallows the exception, the
    // flag is reset afterwards.
    Guard("Log listener", [&] { state.listeners.Invoke(type, message); });
    state.isNotifying = false;
}

void Log::AddListener(Listener listener)
{
    const std::lock_guard lock(State().mutex);
    State().listeners.Add(std::move(listener));
}

void Log::RemoveListener(const Listener& listener)
{
    const std::lock_guard lock(State().mutex);
    State().listeners.Remove(listener);
}

int Log::ErrorCount()
{
    const std::lock_guard lock(State().mutex);
    return State().errorCount;
}

void Log::SetEcho(bool echo)
{
    const std::lock_guard lock(State().mutex);
    State().echo = echo;
}

} // namespace saltmarrow
