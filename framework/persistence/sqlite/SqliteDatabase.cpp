/*
 * Owns one SQLite connection and reads, replaces and deletes rows through it. A write is checked
 * first, against the schema too if validation is on, and then runs through Execute, which records
 * the cause of a failure in lastWriteTrouble and throws again. The row methods turn such an error
 * into log lines and a result of -1, while queries and the creation of tables let it reach the
 * caller. Several rows share one transaction built on the single-row method, and a row that fails
 * leads to a rollback.
 */
#include "framework/persistence/sqlite/SqliteDatabase.h"

#include "engine/base/Log.h"
#include "framework/persistence/sqlite/SqliteStatement.h"
#include "framework/persistence/sqlite/SqliteUtilities.h"

#include <algorithm>
#include <cerrno>
#include <fmt/format.h>
#include <sqlite3.h>
#include <system_error>

namespace saltmarrow::tolvane {
namespace {

// Kept apart from 0, which a delete returns when no row had the key.
constexpr int Failed = -1;
// Outlasts a backup tool's glance at the file without freezing the game for long.
constexpr int BusyTimeoutMilliseconds = 250;

// The row must not be empty, which the caller checks. Names cannot be bound and go in as text; the
// values are bound later to the @ parameters.
std::string ReplaceStatement(const std::string& tableName, const SqliteRow& row)
{
    std::vector<std::string_view> names;
    for (const SqliteField& field : row)
        names.push_back(field.name);
    // The separator ", @" marks every name but the first, whose @ stands in the format: id and
    // level give (id, level) VALUES (@id, @level).
    return fmt::format("INSERT OR REPLACE INTO {} ({}) VALUES (@{});", tableName, fmt::join(names, ", "),
                       fmt::join(names, ", @"));
}

} // namespace

// Throws if the database cannot be opened or a create command fails; the connection member then
// closes what was opened. sqlite3_close_v2 puts off the real close until the last statement is
// finalized.
SqliteDatabase::SqliteDatabase(const SqliteSchema& schema, bool createMissingTables)
    : validationSchema(schema.ValidationCopy()), connection(nullptr, sqlite3_close_v2)
{
    OpenConnection();
    if (createMissingTables)
        CreateSchema(schema);
}

void SqliteDatabase::OpenConnection()
{
    const std::string& name = validationSchema.databaseName;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(SqliteUtilities::GetPathToDatabaseFile(name).c_str(), &opened);
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too, so
    // the owner takes it before the status is checked.
    connection.reset(opened);
    if (status != SQLITE_OK) {
        connection.reset();
        // The text comes from the status code, as the handle that could tell more is already
        // closed.
        throw SqliteError(sqlite3_errstr(status));
    }
    // The timeout belongs to the connection, so it is set anew with each opening.
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    Log::Info(fmt::format("[SQLITE] opened connection to database: {}", SqliteUtilities::GetConnectionString(name)));
}

bool SqliteDatabase::TryCloseConnection()
{
    // Has to be asked before closing, or the answer would be false each time.
    const bool wasOpen = IsConnectionOpen();
    CloseConnectionImmediately();
    return wasOpen;
}

bool SqliteDatabase::IsIntact()
{
    // The check returns a single row "ok" or rows that describe damage. A nonzero result stops
    // sqlite3_exec, which then returns SQLITE_ABORT, so the first finding makes the comparison
    // below false. A closed connection or a check that cannot run also counts as not intact.
    const auto stopUnlessOk = [](void*, int, char** finding, char**) {
        return int(std::string_view(*finding) != "ok");
    };
    return connection &&
           sqlite3_exec(connection.get(), "PRAGMA integrity_check;", stopUnlessOk, nullptr, nullptr) == SQLITE_OK;
}

std::vector<std::string> SqliteDatabase::ColumnsOf(const std::string& tableName)
{
    if (!connection)
        return {};
    return SqliteStatement(connection.get(), "SELECT name FROM pragma_table_info(@name);",
                           {SqliteField("name", SqliteFieldType::String, tableName)})
        .ReadFirstColumn();
}

bool SqliteDatabase::IsBlank()
{
    // A database into which nothing has been written has no pages; the first table already adds
    // some. The count is compared as text because the column is read as strings.
    return connection &&
           SqliteStatement(connection.get(), "PRAGMA page_count;").ReadFirstColumn() == std::vector<std::string>{"0"};
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(const std::string& query,
                                                       const std::vector<SqliteField>& parameters)
{
    // No value means a closed connection; a query without matches still returns a result.
    if (!connection)
        return std::nullopt;
    return SqliteStatement(connection.get(), query, parameters).ReadRows();
}

std::optional<SqliteQueryResult> SqliteDatabase::Query(const ISqliteCommandBuilder& builder)
{
    // The builder has already written its values into the text, so there is nothing to bind.
    return Query(builder.GetCommandText());
}

int SqliteDatabase::ReplaceRowInTable(const std::string& tableName, const SqliteRow& row)
{
    if (!connection || row.empty()) {
        Log::Error(fmt::format("[SQLITE] tried to replace row in table {} but {}", tableName,
                               connection ? "no data was provided" : "database connection is closed"));
        return Failed;
    }
    if (!PassesValidation(tableName, row, "single row"))
        return Failed;

    const std::string statement = ReplaceStatement(tableName, row);
    try {
        const int changed = Execute(statement, row);
        // One change is expected whether or not the key existed, since SQLite does not count the
        // old rows that REPLACE removes.
        if (changed == 1) {
            // Cleared only by a write that worked; after an SQL error it keeps the cause that
            // Execute noted.
            lastWriteTrouble = WriteTrouble::None;
            return changed;
        }
        Log::Error(
            fmt::format("[SQLITE] Tried to update a row in table {} but got unexpected result={}", tableName, changed));
    } catch (const SqliteError& error) {
        Log::Write(LogType::Exception, error.what());
        Log::Error(fmt::format("[SQLITE] INSERT command failed, reason={}, command={}", error.what(), statement));
    }
    return Failed;
}

int SqliteDatabase::ReplaceRowsInTable(const std::string& tableName, const std::vector<SqliteRow>& rows)
{
    // While refusedWrites holds a system error number, the call fails with that error and leaves
    // the database untouched. The value is read once so that the test, the noted cause and the log
    // agree.
    if (const int refused = refusedWrites; refused != 0 && connection) {
        // The code decides only if the system error has no mapping: ENOSPC gives NoRoom by itself,
        // while EIO is not mapped and ends as NoRight through SQLITE_READONLY.
        NoteWriteTrouble(refused == ENOSPC ? SQLITE_FULL : SQLITE_READONLY, refused);
        Log::Error(fmt::format("[SQLITE] writing rows in table {} failed: {}", tableName,
                               std::generic_category().message(refused)));
        return Failed;
    }
    if (!connection || rows.empty()) {
        Log::Error(fmt::format("[SQLITE] tried to replace rows in table {} but {}", tableName,
                               connection ? "no data was provided" : "database connection is closed"));
        return Failed;
    }
    // A single statement is atomic in SQLite without an explicit transaction.
    if (rows.size() == 1)
        return ReplaceRowInTable(tableName, rows.front());

    const auto isValid = [&](const SqliteRow& row) { return PassesValidation(tableName, row, "multiple rows"); };
    // All rows are validated before the transaction begins, so a row that breaks the schema costs
    // no write and no rollback. The check stops at the first such row, and only that one is
    // logged.
    if (!std::ranges::all_of(rows, isValid) || !WriteInTransaction(tableName, rows))
        return Failed;
    lastWriteTrouble = WriteTrouble::None;
    // Counts the rows given, even if two share a key and the later one replaced the earlier.
    return static_cast<int>(rows.size());
}

int SqliteDatabase::DeleteRowInTable(const std::string& tableName, const SqliteField& index)
{
    if (!connection) {
        Log::Error(
            fmt::format("[SQLITE] tried to delete rows in table {} but database connection is closed", tableName));
        return Failed;
    }
    if (!index.HasValue()) {
        Log::Warning(fmt::format("[SQLITE]  tried to delete rows in table {} but no data was provided", tableName));
        return Failed;
    }
    // Only the primary key is accepted, which keeps the delete to one row at most. With validation
    // off, that is left to the caller.
    if (auto complaint = EnableSchemaValidation ? ValidateSchemaPrimaryKey(tableName, index) : std::nullopt) {
        Log::Error(fmt::format("[SQLITE] DELETE command failed -- validation error: {}", *complaint));
        return Failed;
    }

    // The name is used for both the column and the parameter: for id the condition reads id = @id.
    const std::string statement = fmt::format("DELETE FROM {0} WHERE {1} = @{1};", tableName, index.name);
    try {
        const int deleted = Execute(statement, {index});
        // Zero is no failure; it means that no row had this key.
        if (deleted <= 1)
            return deleted;
        Log::Error(
            fmt::format("[SQLITE] Tried to DELETE a row in table {} but got unexpected result={}", tableName, deleted));
    } catch (const SqliteError& error) {
        Log::Write(LogType::Exception, error.what());
        Log::Error(fmt::format("[SQLITE] DELETE command failed, reason='{}', command={}", error.what(), statement));
    }
    return Failed;
}

void SqliteDatabase::CreateSchema(const SqliteSchema& schema)
{
    // The commands run in the order given, and the first error ends the loop and leaves through
    // the constructor.
    for (const std::string& command : schema.GetCreateCommands())
        Execute(command);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaTable(const std::string& tableName,
                                                               const SqliteRow& fields) const
{
    const SqliteTable* table = validationSchema.GetTable(tableName);
    // No value means that the row is valid, and a text is the complaint. A table that the schema
    // does not know is a complaint as well.
    return table ? table->ValidateSchema(fields) : MissingTableText(tableName);
}

std::optional<std::string> SqliteDatabase::ValidateSchemaPrimaryKey(const std::string& tableName,
                                                                    const SqliteField& index) const
{
    const SqliteTable* table = validationSchema.GetTable(tableName);
    return table ? table->ValidatePrimaryKey(index) : MissingTableText(tableName);
}

int SqliteDatabase::Execute(const std::string& statement, const std::vector<SqliteField>& parameters)
{
    if (!connection)
        throw SqliteError("database connection is closed");
    try {
        return SqliteStatement(connection.get(), statement, parameters).Execute();
    } catch (const SqliteError&) {
        // Both codes describe the latest failure on the connection, so they are read before
        // another call can replace them.
        NoteWriteTrouble(sqlite3_extended_errcode(connection.get()), sqlite3_system_errno(connection.get()));
        throw;
    }
}

// None means that the number says nothing about room or rights, as with 0; the caller then judges
// by SQLite's code.
WriteTrouble TroubleOfSystemError(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteTrouble::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteTrouble::NoRight;
    default:
        return WriteTrouble::None;
    }
}

// The system's own error comes first, since SQLite gives one code to a full disk and a file that cannot grow.
void SqliteDatabase::NoteWriteTrouble(int code, int systemError)
{
    lastWriteTrouble = TroubleOfSystemError(systemError);
    if (lastWriteTrouble != WriteTrouble::None)
        return;
    // An extended code keeps its primary code in the low byte: SQLITE_READONLY_DBMOVED is 1032,
    // and 1032 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
    case SQLITE_FULL:
        lastWriteTrouble = WriteTrouble::NoRoom;
        return;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        lastWriteTrouble = WriteTrouble::NoRight;
        return;
    default:
        // After a failure the result is thus never None, even for a cause such as a lock held by
        // another connection.
        lastWriteTrouble = WriteTrouble::Other;
    }
}

bool SqliteDatabase::PassesValidation(const std::string& tableName, const SqliteRow& row, std::string_view extent) const
{
    // With validation turned off there is no complaint, and every row passes.
    const auto complaint = EnableSchemaValidation ? ValidateSchemaTable(tableName, row) : std::nullopt;
    if (complaint)
        Log::Error(fmt::format("[SQLITE] INSERT OR REPLACE {} failed -- validation error: {}", extent, *complaint));
    return !complaint;
}

bool SqliteDatabase::WriteInTransaction(const std::string& tableName, const std::vector<SqliteRow>& rows)
{
    // Tells a failed BEGIN, after which there is nothing to undo, from a failure inside the
    // transaction.
    bool begun = false;
    try {
        // IMMEDIATE takes the write lock at once, so another writer makes this line fail after the
        // busy timeout, not a row halfway through.
        Execute("BEGIN IMMEDIATE;");
        begun = true;
        // ReplaceRowInTable reports an SQL error by its result instead of throwing, so this path
        // reaches the rollback without the catch. The first failed row ends the loop.
        if (std::ranges::all_of(rows, [&](const SqliteRow& row) { return ReplaceRowInTable(tableName, row) == 1; })) {
            // A COMMIT can fail as well; the exception then leads to the rollback, as `begun` is
            // still true.
            Execute("COMMIT;");
            return true;
        }
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what());
        Log::Error(fmt::format("SQLITE] INSERT OR REPLACE multiple rows failed with exception: {}", error.what()));
    }
    if (begun)
        RollBack();
    return false;
}

// Autocommit is on again once no transaction is open. A ROLLBACK would then fail, and Execute
// would overwrite the noted cause of the trouble with that new error.
void SqliteDatabase::RollBack()
{
    Log::Error("[SQLITE] Transaction failed -- rolling back");
    // A full disk, among other errors, has SQLite roll the transaction back by itself.
    if (sqlite3_get_autocommit(connection.get()))
        return;
    try {
        Execute("ROLLBACK;");
    } catch (const SqliteError& error) {
        // The error stops here because the caller reports the failed write by its result, not by
        // an exception.
        Log::Write(LogType::Exception, error.what());
        Log::Error(fmt::format("[SQLITE] Rollback failed with exception: {}", error.what()));
    }
}

std::string SqliteDatabase::MissingTableText(const std::string& tableName) const
{
    return fmt::format("[SQLITE] schema validation failed: table {} not found in database {}", tableName,
                       validationSchema.databaseName);
}

} // namespace saltmarrow::tolvane
