/*
 * Finds content files by relative path in a list of folders, overlays before shipped ones. Reading
 * goes through Locate, which confines the path and takes the first match, while List gathers
 * matches from all the folders. The shipped folders are worked out once; the overlays may change
 * at run time, so a mutex guards them.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

// An installed game has its content beside it. One that runs from its build folder reads the source tree, and what the
// build made from that.
std::vector<std::string> ShippedFolders()
{
    std::error_code ignored;
    // A program at /opt/game/bin/run looks for its content in /opt/game/share/saltmarrow, and
    // settings.json there marks it as installed.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/saltmarrow";
    if (Files::Exists(installed / "settings.json"))
        return {installed};
    return {SALTMARROW_SOURCE_CONTENT, programFolder / "content"};
}

std::mutex overlaysMutex;
std::vector<std::string> overlays;

std::vector<std::string> Folders()
{
    static const std::vector<std::string> shipped = ShippedFolders();
    const std::lock_guard lock(overlaysMutex);
    // The overlay added last comes first. Callers get a copy, so they search the disk without
    // holding the lock.
    std::vector<std::string> folders(overlays.rbegin(), overlays.rend());
    folders.insert(folders.end(), shipped.begin(), shipped.end());
    return folders;
}

// The path without "." and "..", or nothing when it leads out of the content.
std::optional<std::string> Confine(const std::string& path)
{
    // "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and is refused.
    const fs::path normal = fs::path(path).lexically_normal();
    if (normal.is_absolute() || Contains(normal, ".."))
        return std::nullopt;
    return normal.string();
}

} // namespace

std::optional<std::string> Resources::Locate(const std::string& path)
{
    const std::optional<std::string> relative = Confine(path);
    if (!relative)
        return std::nullopt;
    for (const std::string& folder : Folders()) {
        // Both names are tried in one folder before the next, so an overlay's file without ".json"
        // still wins over a shipped one with it.
        for (const char* extension : {".json", ""}) {
            if (std::string file = folder + "/" + *relative + extension; Files::Exists(file))
                return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::TryReadText(const std::string& path)
{
    const std::optional<std::string> file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::string Resources::ReadText(const std::string& path)
{
    std::optional<std::string> text = TryReadText(path);
    if (!text)
        Fail("The file '{}' is missing from {}", path, Join(Folders(), " and "));
    return std::move(*text);
}

std::vector<std::string> Resources::List(const std::string& folder, std::string_view extension)
{
    // A path that leads out gives an empty list, not an error.
    const std::optional<std::string> relative = Confine(folder);
    std::set<std::string> paths;
    for (const std::string& root : relative ? Folders() : std::vector<std::string>()) {
        std::error_code missing;
        // With an error code, a root that lacks the folder gives an empty walk instead of
        // throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root + "/" + *relative, missing)) {
            // The root and its slash are cut off, so a file in several roots is listed once:
            // "/c/ui/a.json" under "/c" becomes "ui/a.json".
            if (entry.path().native().ends_with(extension) && entry.is_regular_file())
                paths.insert(entry.path().native().substr(root.size() + 1));
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::AddOverlay(const std::string& folder)
{
    const std::lock_guard lock(overlaysMutex);
    // Settings already loaded do not change until Settings::Reload.
    overlays.push_back(folder);
}

void Resources::ClearOverlays()
{
    const std::lock_guard lock(overlaysMutex);
    overlays.clear();
}

} // namespace saltmarrow
