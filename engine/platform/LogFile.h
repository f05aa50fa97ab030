// Copies the engine log into "log.txt" in the data folder for as long as it lives.
#pragma once

#include "engine/base/Log.h"

#include <fstream>
#include <string>

namespace saltmarrow {

// The last run's file, and one that has reached its cap, becomes "log.old.txt". A folder that cannot be written to
// just has no log.
class LogFile {
public:
    explicit LogFile(std::size_t maxBytes = 512 * 1024);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    void Write(LogType type, std::string_view message);
    void BeginFile();

    std::string folder;
    std::size_t maxBytes;
    std::size_t written = 0;
    std::ofstream file;
};

} // namespace saltmarrow
