// The plain query of one table, and the rows that any query answers with.
#pragma once

#include "framework/persistence/sqlite/SqliteField.h"

#include <string>
#include <utility>
#include <vector>

namespace saltmarrow::tolvane {

class ISqliteCommandBuilder {
public:
    virtual ~ISqliteCommandBuilder() = default;
    virtual std::string GetCommandText() const = 0;
};

enum class SqliteOrderType { Ascending, Descending };

struct SqliteQuery final : ISqliteCommandBuilder {
    std::string tableName;
    std::string orderByFieldName;
    SqliteOrderType orderType = SqliteOrderType::Ascending;
    int limit = 0;         // 0 is no limit
    std::string condition; // raw SQL

    explicit SqliteQuery(std::string tblName) : tableName(std::move(tblName)) {}

    std::string sqliteOrderType() const;
    std::string GetCommandText() const override;
};

struct SqliteQueryResultRow {
    // Column descriptors with their values, in the statement's order.
    std::vector<std::pair<SqliteField, SqliteValue>> fields;

    // Throws when the row has no such column.
    const SqliteValue& Get(std::string_view columnName) const;
    std::string GetText(std::string_view columnName) const { return ToText(Get(columnName)); }
};

struct SqliteQueryResult {
    std::vector<SqliteQueryResultRow> rows;
};

} // namespace saltmarrow::tolvane
