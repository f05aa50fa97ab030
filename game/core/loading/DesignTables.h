#pragma once

#include <any>
#include <span>
#include <string>
#include <vector>

namespace saltmarrow {

class DatabaseService;
class JsonIn;

// How one design table gets from its JSON into the data store.
struct DesignTable {
    const char* dataKey; // its id in the asset manifest
    const char* rootName;
    // Gives a std::shared_ptr to the root. Safe on any thread.
    std::any (*parse)(const JsonIn& in);
    // Adds the parsed root, or its rows, read-only. Gives the keys that were taken already.
    std::vector<std::string> (*store)(const std::any& parsed, DatabaseService& database);

    // What the loading screen says while it is stored.
    std::string ProgressText() const;
};

// In the order in which they are stored.
std::span<const DesignTable> DesignTables();

} // namespace saltmarrow
