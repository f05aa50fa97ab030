// One database file in the data folder. Opening and failing queries throw; a failing write logs and answers -1.
#pragma once

#include "framework/persistence/sqlite/SqliteQuery.h"
#include "framework/persistence/sqlite/SqliteSchema.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace saltmarrow::tolvane {

using SqliteRow = std::vector<SqliteField>;

enum class ConnectionState { Closed, Open };

// Why a write could not be made, as far as the system says.
enum class WriteTrouble { None, NoRoom, NoRight, Other };

// What the system's error number says stopped a write; None when it names neither room nor right.
WriteTrouble TroubleOfSystemError(int systemError);

class SqliteDatabase {
public:
    // Checks the names and types of what is written against the schema, for every database of the process.
    static inline bool EnableSchemaValidation = false;
    // While not 0, every write fails as though the system had answered with this error number: a full disk or a
    // read-only folder, to try out by hand what a player then sees.
    static inline std::atomic<int> refusedWrites = 0;

    // Creates the file and, unless told not to, the tables that are missing; an existing table is left as it is.
    explicit SqliteDatabase(const SqliteSchema& schema, bool createMissingTables = true);

    sqlite3* Connection() const { return connection.get(); }
    ConnectionState GetConnectionState() const { return connection ? ConnectionState::Open : ConnectionState::Closed; }
    bool IsConnectionOpen() const { return connection != nullptr; }
    void OpenConnection();
    bool TryCloseConnection();
    void CloseConnectionImmediately() { connection.reset(); }
    // Whether the file passes SQLite's own check of its pages and indexes.
    bool IsIntact();
    // Both throw when the file is no database. A missing table has no columns.
    std::vector<std::string> ColumnsOf(const std::string& tableName);
    // True for a file that holds nothing yet, as a new one does.
    bool IsBlank();

    // Nothing when the connection is closed. A parameter named "key" is "@key" in the statement.
    std::optional<SqliteQueryResult> Query(const std::string& query, const std::vector<SqliteField>& parameters = {});
    std::optional<SqliteQueryResult> Query(const ISqliteCommandBuilder& builder);
    std::optional<SqliteQueryResult> QueryTable(const ISqliteCommandBuilder& builder) { return Query(builder); }

    // Each gives the number of rows written or deleted, or -1.
    int ReplaceRowInTable(const std::string& tableName, const SqliteRow& row);
    // Stores all of the rows or none.
    int ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows);
    int DeleteRowInTable(const std::string& tableName, const SqliteField& index);
    // What stopped the last write that failed; None once a write has succeeded since.
    WriteTrouble LastWriteTrouble() const { return lastWriteTrouble; }

    void CreateSchema(const SqliteSchema& schema);
    std::optional<std::string> ValidateSchemaTable(const std::string& tableName, const SqliteRow& fields) const;
    std::optional<std::string> ValidateSchemaPrimaryKey(const std::string& tableName, const SqliteField& index) const;

private:
    int Execute(const std::string& statement, const std::vector<SqliteField>& parameters = {});
    bool PassesValidation(const std::string& tableName, const SqliteRow& row, std::string_view extent) const;
    bool WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows);
    void RollBack();
    std::string MissingTableText(const std::string& tableName) const;

    void NoteWriteTrouble(int code, int systemError);

    SqliteSchema validationSchema;
    WriteTrouble lastWriteTrouble = WriteTrouble::None;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace saltmarrow::tolvane
