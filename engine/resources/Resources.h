// The read-only files that ship with the game, by their path under `content/`.
#pragma once

#include "engine/json/Serialize.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

// A path may leave out ".json", and cannot lead out of the content folders. Any thread may read.
class Resources {
public:
    // The file on disk, or nothing.
    static std::optional<std::string> Locate(const std::string& path);
    static bool Exists(const std::string& path) { return Locate(path).has_value(); }

    static std::optional<std::string> TryReadText(const std::string& path);
    // Throws when the file is missing.
    static std::string ReadText(const std::string& path);
    template <class T>
    static T Load(const std::string& path)
    {
        return FromJsonText<T>(ReadText(path), path);
    }

    // The paths, with their extension, of all such files in and below the folder, sorted.
    static std::vector<std::string> List(const std::string& folder, std::string_view extension);

    // Lays a folder over the shipped content, for fixtures: its files are found first.
    static void AddOverlay(const std::string& folder);
    static void ClearOverlays();
};

} // namespace saltmarrow
