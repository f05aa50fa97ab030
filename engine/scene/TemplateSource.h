// Reads template files and works out their `use`, `args` and `params`, leaving plain trees of nodes.
#pragma once

#include "engine/json/JsonFwd.h"

#include <string>
#include <vector>

namespace saltmarrow {

class TemplateSource {
public:
    static bool Exists(const std::string& path);
    // The file itself, or each entry when it is a catalogue.
    static std::vector<std::string> PathsIn(const std::string& file);
    // Kept until `ClearCache`.
    static const Json& Expanded(const std::string& path);
    static void ClearCache();
};

} // namespace saltmarrow
