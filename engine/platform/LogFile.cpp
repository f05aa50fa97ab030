/*
 * Writes each log message as one line with its time and type, and starts a new file before a line
 * that would pass the cap.
 */
#include "engine/platform/LogFile.h"

#include "engine/base/Files.h"
#include "engine/time/DateTime.h"

#include <cstdio>

namespace saltmarrow {

LogFile::LogFile(std::size_t maxBytes) : folder(Files::DataFolder()), maxBytes(maxBytes)
{
    BeginFile();
    Log::AddListener({this, &LogFile::Write});
}

LogFile::~LogFile()
{
    Log::RemoveListener({this, &LogFile::Write});
}

void LogFile::Write(LogType type, std::string_view message)
{
    const DateTime::Calendar now = DateTime::Now().ToCalendar();
    // At the default cap of 524288 bytes a message is cut to 262144, so one line cannot fill a
    // file.
    const std::string line =
        fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} [{}] {}\n", now.year, now.month, now.day, now.hour, now.minute,
                    now.second, LogTypeName(type), message.substr(0, maxBytes / 2));
    if (written + line.size() > maxBytes)
        BeginFile();
    // A line that a full disk refused must not silence the ones after it, once there is room again.
    file.clear();
    file << line << std::flush;
    written += line.size();
}

void LogFile::BeginFile()
{
    const std::string path = folder + "/log.txt";
    file.close();
    // Replaces an older "log.old.txt"; without a "log.txt" it fails with no effect.
    std::rename(path.c_str(), (folder + "/log.old.txt").c_str());
    file.open(path);
    written = 0;
}

} // namespace saltmarrow
