// The folder that holds the player's saves, preferences and logs.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow {

class DataFolder {
public:
    // "$XDG_DATA_HOME/saltmarrow" unless another was set; created at first use. No slash at the end.
    static std::string Path();
    static std::string PathOf(std::string_view fileName);
    static void Set(std::string path);
};

// Keeps a second instance out of the data folder for as long as it lives. Throws when another process has it.
class DataFolderLock {
public:
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace saltmarrow
