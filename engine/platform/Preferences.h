// The platform's small key/value store: the file "preferences.json" in the data folder, read at first use.
#pragma once

#include <string>

namespace saltmarrow {

// An entry holds one of three kinds; reading it as another kind gives the fallback. Main thread only.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file if anything changed; the engine also does so at pause and quit. A failure is logged and leaves
    // the old file whole.
    static bool Save();
    // Forgets what is in memory, so that the next use reads the file, as a new process would.
    static void Unload();
};

} // namespace saltmarrow
