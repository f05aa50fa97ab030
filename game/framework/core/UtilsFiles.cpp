/*
 * Converts records between JSON text and CBOR bytes, and reads and writes those bytes as files.
 * The templates in the header build on these functions: an object becomes JSON, then bytes, then a
 * file, and reading goes the same way back. Writes share one lock, whether made directly or in the
 * background.
 */
#include "game/framework/core/UtilsFiles.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/json/Json.h"

#include <future>
#include <mutex>

namespace saltmarrow::Utils {

namespace {

std::mutex writeLock;

void WriteInTurn(const Bytes& bytes, const std::string& path)
{
    const std::scoped_lock lock(writeLock);
    Files::WriteAtomically(path, std::string(bytes.begin(), bytes.end()));
}

} // namespace

std::optional<std::string> ReadFromResources(const std::string& path)
{
    return Resources::TryReadText(path);
}

std::vector<std::string> ListJsonResources(const std::string& directoryPath)
{
    std::vector<std::string> paths = Resources::List(directoryPath, ".json");
    // A directory that exists but holds no .json file fails here too.
    if (paths.empty())
        Fail("Directory not found: {}", directoryPath);
    return paths;
}

Bytes JsonToBytes(std::string_view json)
{
    return Json::to_cbor(JsonDocument::Parse(json, "a record").Root());
}

std::string BytesToJson(const Bytes& bytes)
{
    return Json::from_cbor(bytes).dump();
}

Bytes ReadBytes(const std::string& path)
{
    const std::optional<std::string> content = Files::Read(path);
    if (!content)
        Fail("Could not read {}", path);
    return {content->begin(), content->end()};
}

void WriteBytes(Bytes bytes, const std::string& path, bool seperateThread)
{
    if (!seperateThread)
        return WriteInTurn(bytes, path);

    // Each write waits for the one before it, and the process waits for the last as it exits.
    static std::future<void> lastWrite;
    // The new task takes over the previous future, which leaves `lastWrite` empty, so this
    // assignment does not make the caller wait.
    lastWrite =
        std::async(std::launch::async, [before = std::move(lastWrite), bytes = std::move(bytes), path]() mutable {
            // Letting go of a future from std::async blocks until its task has ended, which keeps
            // background writes in the order of the calls.
            before = {};
            // Nobody asks the future for its result, so a failure is handled here and does not
            // reach the caller, as that of a direct write does.
            Guard(path, [&] { WriteInTurn(bytes, path); });
        });
}

} // namespace saltmarrow::Utils
