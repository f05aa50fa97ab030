/*
 * Reads and writes whole files through the POSIX calls, and settles where the player's data goes.
 * A write fills a temporary file next to the target and then renames it over the target. The data
 * folder is shared state behind a mutex: it is chosen and created at the first request unless it
 * was set before, and InDataFolder builds its paths on it.
 */
#include "engine/base/Files.h"

#include "engine/base/Error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace saltmarrow {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A file descriptor that is closed when it goes; false when the opening failed.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return descriptor >= 0; }
    int get() const { return descriptor; }

private:
    int descriptor;
};

std::mutex dataFolderMutex;
std::string dataFolder;

std::string DefaultDataFolder()
{
    // A relative path is passed over, and the folder under HOME is used instead.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::string(dataHome) + "/saltmarrow";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/saltmarrow";
}

// Whoever first writes into a folder that could not be made reports that, with the file's name.
void UseDataFolder(const std::string& folder)
{
    // The caller holds dataFolderMutex.
    dataFolder = folder;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}

bool WriteToDisk(const std::string& path, std::string_view content)
{
    const File file(std::fopen(path.c_str(), "wb"));
    // Empty content skips fwrite, which returns 0 for a size of 0 and would look like a failure.
    // The flush hands C's buffer to the system before fsync sends it to the disk; the other way
    // round, fsync would miss what is still in the buffer.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

bool Files::Exists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t maxBytes)
{
    // Opened without waiting, since a pipe would otherwise wait for a writer for ever.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        return std::nullopt;
    struct stat status {};
    // Asks about the opened descriptor, not the path, so the answer is about the very file that is
    // read below.
    if (fstat(file.get(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        Fail("{} is not a plain file", path);
    std::string content;
    std::array<char, 16384> buffer;
    for (;;) {
        const ssize_t count = read(file.get(), buffer.data(), buffer.size());
        // A signal interrupted the read before any bytes came, so it is simply repeated.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return content;
        // The content never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more pass and 3 throw.
        if (std::size_t(count) > maxBytes - content.size())
            Fail("{} is longer than {} bytes", path, maxBytes);
        content.append(buffer.data(), std::size_t(count));
    }
}

void Files::WriteAtomically(const std::string& path, std::string_view content)
{
    const std::string temporary = path + ".tmp";
    if (WriteToDisk(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return;
    // Taken before Delete, whose unlink may overwrite errno.
    const std::string reason = std::generic_category().message(errno);
    Delete(temporary);
    Fail("Cannot write {}: {}", path, reason);
}

bool Files::Delete(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

const std::string& Files::DataFolder()
{
    const std::lock_guard lock(dataFolderMutex);
    // Empty stands for not chosen yet.
    if (dataFolder.empty())
        UseDataFolder(DefaultDataFolder());
    return dataFolder;
}

void Files::SetDataFolder(const std::string& folder)
{
    const std::lock_guard lock(dataFolderMutex);
    UseDataFolder(folder);
}

std::string Files::InDataFolder(std::string_view fileName)
{
    return fmt::format("{}/{}", DataFolder(), fileName);
}

} // namespace saltmarrow
