#include "engine/platform/DataFolderLock.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace saltmarrow {

// The lock is on the folder itself and ends with the process, so none is ever left behind.
DataFolderLock::DataFolderLock() : descriptor(open(Files::DataFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor < 0)
        Fail("The folder for saved games, {}, cannot be opened: {}", Files::DataFolder(), std::strerror(errno));
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        Fail("The game is already running: another copy is using {}", Files::DataFolder());
    }
}

DataFolderLock::~DataFolderLock()
{
    close(descriptor);
}

} // namespace saltmarrow
