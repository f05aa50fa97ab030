// Where database files live.
#pragma once

#include <string>

namespace saltmarrow::tolvane {

class SqliteUtilities {
public:
    // `dbName` has no folder or extension: "save" becomes "save.db" in the data folder.
    static std::string GetPathToDatabaseFile(const std::string& dbName);
    static std::string GetConnectionString(const std::string& dbName);
    // A missing file is logged, not an error.
    static void DeleteDatabaseFile(const std::string& dbName);
    static std::string GetSqliteVersion();
};

} // namespace saltmarrow::tolvane
