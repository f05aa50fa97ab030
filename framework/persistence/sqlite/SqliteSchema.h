// The description of a database: its name and its tables. Names go into statements as they are, so keep them constant.
#pragma once

#include "framework/persistence/sqlite/SqliteField.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

struct SqliteTable {
    std::string name;
    SqliteField primaryKey;
    std::vector<SqliteField> fields; // the primary key comes first
    std::vector<std::string> nullables;

    SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType);

    // Names and types only: it has forgotten which columns may be null.
    SqliteTable ValidationCopy() const;

    void AddField(const std::string& fieldName, SqliteFieldType fieldType, bool isNullable);
    const SqliteField* GetField(std::string_view fieldName) const;
    std::string GetCreateCommand() const;

    // Both give the first complaint, or nothing when all is well.
    std::optional<std::string> ValidateSchema(const std::vector<SqliteField>& row) const;
    std::optional<std::string> ValidatePrimaryKey(const SqliteField& index) const;
};

struct SqliteSchema {
    std::string databaseName; // also the file's name, without ".db"
    std::vector<SqliteTable> tables;

    SqliteSchema() = default;
    explicit SqliteSchema(std::string dbName);
    SqliteSchema(std::string dbName, SqliteTable table);

    SqliteSchema ValidationCopy() const;

    void AddTable(SqliteTable table);
    const SqliteTable* GetTable(std::string_view tableName) const;
    std::vector<std::string> GetCreateCommands() const;
};

} // namespace saltmarrow::tolvane
