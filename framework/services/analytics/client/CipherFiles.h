// The analytics client's files, which are enciphered line by line with the key and vector of the settings.
#pragma once

#include "framework/persistence/linefiles/LocalFileReader.h"
#include "framework/persistence/linefiles/LocalFileWriter.h"

namespace saltmarrow::tolvane::analytics {

class CipherFiles {
public:
    static EncryptedLocalReader Open(const std::string& path);
    // Where a file is written before it takes the place of `path`.
    static std::string TwinOf(const std::string& path) { return path + ".tmp"; }
    // Both throw on failure, and `path` then stays as it was.
    static void WriteTwin(const std::string& path, const std::vector<std::string>& lines);
    static void ReplaceWithTwin(const std::string& path);
};

} // namespace saltmarrow::tolvane::analytics
