/*
 * Describes tables, and turns the description into CREATE TABLE statements and into checks of rows
 * and keys. A table starts with its primary key as the first field, AddField appends the rest, and
 * both the statements and the column lookups read that list. The checks compare names and declared
 * types, not the values held, and hand back a message instead of throwing.
 */
#include "framework/persistence/sqlite/SqliteSchema.h"

#include <algorithm>
#include <fmt/format.h>

namespace saltmarrow::tolvane {

// The struct declares primaryKey before fields, so the key is already built when the list copies
// it.
SqliteTable::SqliteTable(std::string tableName, std::string primaryKeyName, SqliteFieldType primaryKeyType)
    : name(std::move(tableName)), primaryKey(std::move(primaryKeyName), primaryKeyType), fields{primaryKey}
{
}

SqliteTable SqliteTable::ValidationCopy() const
{
    SqliteTable copy = *this;
    // A create command made from the copy would declare every column but the key NOT NULL.
    copy.nullables.clear();
    return copy;
}

void SqliteTable::AddField(const std::string& fieldName, SqliteFieldType fieldType, bool isNullable)
{
    fields.emplace_back(fieldName, fieldType);
    if (isNullable)
        nullables.push_back(fieldName);
}

const SqliteField* SqliteTable::GetField(std::string_view fieldName) const
{
    // The pointer given back leads into the vector, so a later AddField may leave it dangling.
    auto found = std::ranges::find(fields, fieldName, &SqliteField::name);
    return found == fields.end() ? nullptr : &*found;
}

std::string SqliteTable::GetCreateCommand() const
{
    std::string command = fmt::format("CREATE TABLE IF NOT EXISTS '{}' ('{}' {} PRIMARY KEY", name, primaryKey.name,
                                      primaryKey.sqliteNativeType());
    for (const SqliteField& field : fields) {
        // The key is in the list as well and has been written above; a second mention would
        // declare the column twice. Key id of type Int and nullable field n of type Float give
        // ('id' INTEGER PRIMARY KEY, 'n' REAL NULL).
        if (field.name == primaryKey.name)
            continue;
        const bool isNullable = std::ranges::find(nullables, field.name) != nullables.end();
        command += fmt::format(", '{}' {} {}", field.name, field.sqliteNativeType(), isNullable ? "NULL" : "NOT NULL");
    }
    return command + ");";
}

std::optional<std::string> SqliteTable::ValidateSchema(const std::vector<SqliteField>& row) const
{
    // Columns that the row leaves out bring no complaint, so an empty row passes.
    for (const SqliteField& given : row) {
        const SqliteField* column = GetField(given.name);
        if (!column)
            return fmt::format("[SQLITE] schema validation failed in table {}: field {} not found", name, given.name);
        if (column->type != given.type) {
            return fmt::format("[SQLITE] type {} for field {} in table {} does not match expected type {}",
                               ToString(given.type), given.name, name, ToString(column->type));
        }
    }
    return std::nullopt;
}

std::optional<std::string> SqliteTable::ValidatePrimaryKey(const SqliteField& index) const
{
    if (index.name != primaryKey.name) {
        return fmt::format("[SQLITE] schema validation failed in table {}: index {} does not match primary key {}",
                           name, index.name, primaryKey.name);
    }
    if (index.type != primaryKey.type) {
        return fmt::format(
            "[SQLITE] schema validation failed in table {}: index type {} does not match primary key type {}", name,
            ToString(index.type), ToString(primaryKey.type));
    }
    return std::nullopt;
}

SqliteSchema::SqliteSchema(std::string dbName) : databaseName(std::move(dbName)) {}

SqliteSchema::SqliteSchema(std::string dbName, SqliteTable table) : SqliteSchema(std::move(dbName))
{
    AddTable(std::move(table));
}

SqliteSchema SqliteSchema::ValidationCopy() const
{
    SqliteSchema copy(databaseName);
    for (const SqliteTable& table : tables)
        copy.AddTable(table.ValidationCopy());
    return copy;
}

void SqliteSchema::AddTable(SqliteTable table)
{
    tables.push_back(std::move(table));
}

const SqliteTable* SqliteSchema::GetTable(std::string_view tableName) const
{
    // The first table of that name is found, and the pointer holds until the list of tables
    // changes.
    auto found = std::ranges::find(tables, tableName, &SqliteTable::name);
    return found == tables.end() ? nullptr : &*found;
}

std::vector<std::string> SqliteSchema::GetCreateCommands() const
{
    std::vector<std::string> commands;
    for (const SqliteTable& table : tables)
        commands.push_back(table.GetCreateCommand());
    return commands;
}

} // namespace saltmarrow::tolvane
