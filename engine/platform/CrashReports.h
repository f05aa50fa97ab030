// Keeps the latest log lines and writes them to a report in the data folder when the game crashes. Nothing is sent.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow {

class CrashReports {
public:
    // From now on a fatal signal or an uncaught exception writes "crash_report.txt".
    static void Install();

    static void SetUserIdentifier(std::string_view userId);
    // Remembers a line for the next report. Any thread.
    static void Log(std::string_view line);
    // Writes "error_report.txt" and carries on.
    static void RecordNonFatal(std::string_view reason);

    [[noreturn]] static void TestCrash();
    static void TestNonFatal();
};

} // namespace saltmarrow
