/*
 * Finds design rows by scanning a table from its first row, with a test from the caller or a match
 * on one text field. The two-argument First and All fetch the table under TableKey<Row>::value and
 * do the work; the other searches call them with a ready test. Results point into the stored
 * table, not at copies.
 */
#pragma once

#include "game/core/data/DatabaseService.h"
#include "game/core/design/Table.h"
#include "game/core/design/TableKeys.h"

// Searches in the design tables that are stored whole. A table that is not loaded has no rows.
namespace saltmarrow::TableQueries {

// The result points at the row but shares ownership of the whole table, so it stays valid after
// the table is cleared from the database. The row must be an element of that same table.
template <class Row>
Ptr<const Row> RowOf(const Ptr<Table<Row>>& table, const Row& row)
{
    return std::shared_ptr<const Row>(table.shared(), &row);
}

template <class Row, class Test>
Ptr<const Row> First(DatabaseService& database, Test test)
{
    if (const auto table = database.Get<Table<Row>>(TableKey<Row>::value))
        for (const Row& row : table->root)
            if (test(row))
                return RowOf(table, row);
    return nullptr;
}

template <class Row, class Test>
Rows<Row> All(DatabaseService& database, Test test)
{
    Rows<Row> rows;
    if (const auto table = database.Get<Table<Row>>(TableKey<Row>::value))
        for (const Row& row : table->root)
            if (test(row))
                rows.push_back(RowOf(table, row));
    return rows;
}

template <class Row>
Rows<Row> All(DatabaseService& database)
{
    return All<Row>(database, [](const Row&) { return true; });
}

// The empty key matches nothing, here and below.
template <class Row>
Ptr<const Row> FirstWith(DatabaseService& database, std::string Row::*field, std::string_view key)
{
    return First<Row>(database, [&](const Row& row) { return !key.empty() && row.*field == key; });
}

template <class Row>
Rows<Row> AllWith(DatabaseService& database, std::string Row::*field, std::string_view key)
{
    return All<Row>(database, [&](const Row& row) { return !key.empty() && row.*field == key; });
}

} // namespace saltmarrow::TableQueries
