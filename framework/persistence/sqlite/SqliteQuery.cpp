/*
 * Builds the text of a one-table SELECT from whichever parts are set, and looks up values in a
 * result row by column name.
 */
#include "framework/persistence/sqlite/SqliteQuery.h"

#include <fmt/format.h>
#include <stdexcept>

namespace saltmarrow::tolvane {

std::string SqliteQuery::sqliteOrderType() const
{
    switch (orderType) {
    case SqliteOrderType::Ascending:
        return "ASC";
    case SqliteOrderType::Descending:
        return "DESC";
    }
    return "UNDEFINED";
}

std::string SqliteQuery::GetCommandText() const
{
    // SQL demands this order of clauses. Condition "a > 1" and limit 5 on table t give "SELECT *
    // FROM t WHERE a > 1 LIMIT 5;".
    std::string text = "SELECT * FROM " + tableName;
    if (!condition.empty())
        text += " WHERE " + condition;
    if (!orderByFieldName.empty())
        text += fmt::format(" ORDER BY {} {}", orderByFieldName, sqliteOrderType());
    if (limit > 0)
        text += fmt::format(" LIMIT {}", limit);
    return text + ";";
}

const SqliteValue& SqliteQueryResultRow::Get(std::string_view columnName) const
{
    // When two columns share a name, the first one answers.
    for (const auto& [column, value] : fields) {
        if (column.name == columnName)
            return value;
    }
    throw std::out_of_range(fmt::format("The row has no column \"{}\".", columnName));
}

} // namespace saltmarrow::tolvane
