// Addresses, keys and tokens: `content/settings.json`, overridden by a `settings.json` in the data folder.
#pragma once

#include <string>

namespace saltmarrow {

// Both files are one object of texts; a nested object's members are reached as "outer.inner". Any thread may read.
class Settings {
public:
    // Empty when the key is not set.
    static std::string Get(const std::string& key);
    // Until the next `Reload`.
    static void Override(const std::string& key, std::string value);
    // The files are read again at the next `Get`.
    static void Reload();
};

} // namespace saltmarrow
