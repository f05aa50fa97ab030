/*
 * Builds a database's path and connection string from its bare name, deletes its file and reports
 * the library version. The other methods that take a name get the path from GetPathToDatabaseFile,
 * so they agree on the file.
 */
#include "framework/persistence/sqlite/SqliteUtilities.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <filesystem>
#include <fmt/format.h>
#include <sqlite3.h>

namespace saltmarrow::tolvane {

std::string SqliteUtilities::GetPathToDatabaseFile(const std::string& dbName)
{
    return Files::InDataFolder(dbName + ".db");
}

std::string SqliteUtilities::GetConnectionString(const std::string& dbName)
{
    return "URI=file:" + GetPathToDatabaseFile(dbName);
}

void SqliteUtilities::DeleteDatabaseFile(const std::string& dbName)
{
    const std::string path = GetPathToDatabaseFile(dbName);
    // False means there was no such file; other failures throw.
    if (std::filesystem::remove(path))
        Log::Warning(fmt::format("[SQLITE] deleted database file: {}", path));
    else
        Log::Info(fmt::format("[SQLITE] database file does not exist: {}", path));
}

std::string SqliteUtilities::GetSqliteVersion()
{
    return sqlite3_libversion();
}

} // namespace saltmarrow::tolvane
