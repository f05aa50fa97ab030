// One prepared statement. Every failure of the library is thrown as a SqliteError.
#pragma once

#include "framework/persistence/sqlite/SqliteQuery.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace saltmarrow::tolvane {

struct SqliteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SqliteStatement {
public:
    // Each field's value is bound to the parameter "@" + its name.
    SqliteStatement(sqlite3* connection, const std::string& text, const std::vector<SqliteField>& parameters = {});

    // Runs it to its end and gives the number of rows it changed.
    int Execute();
    SqliteQueryResult ReadRows();
    // The first column of each row as text, with no regard to declared types, which a pragma's columns lack.
    std::vector<std::string> ReadFirstColumn();

private:
    void Bind(const SqliteField& parameter);
    bool Step();
    SqliteQueryResultRow ReadRow() const;
    SqliteValue ReadValue(int column, SqliteFieldType declaredType) const;
    void Check(int status) const;

    sqlite3* connection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

} // namespace saltmarrow::tolvane
