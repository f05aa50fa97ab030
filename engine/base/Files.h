// Whole-file reading and writing, and the folder in which the player's data lives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

class Files {
public:
    static bool Exists(const std::string& path);
    // Nothing when the file is missing or cannot be read. Throws when it is no plain file, such as a device or a pipe,
    // which it never waits for, or when it holds more than `maxBytes`.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes = SIZE_MAX);
    // Writes `path` + ".tmp" and renames it, so a crash leaves the old content or the new. Throws on failure.
    static void WriteAtomically(const std::string& path, std::string_view content);
    // False when there was nothing to delete or it could not be deleted.
    static bool Delete(const std::string& path);

    // "saltmarrow" in the user's data home unless set; created on first use.
    static const std::string& DataFolder();
    static void SetDataFolder(const std::string& folder);
    static std::string InDataFolder(std::string_view fileName);
};

} // namespace saltmarrow
