// Keeps a second instance of the game out of the data folder for as long as it lives.
#pragma once

namespace saltmarrow {

class DataFolderLock {
public:
    // Throws when another process has the folder.
    DataFolderLock();
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

} // namespace saltmarrow
