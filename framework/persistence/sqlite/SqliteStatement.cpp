/*
 * Runs one SQL text against a connection and turns its rows into values. The constructor compiles
 * the text and binds the fields; Execute, ReadRows and ReadFirstColumn then each call Step until
 * no row is left, and differ in what they take from a row. Failing statuses go through Check,
 * which throws the connection's latest message. A row's columns have to be read before the next
 * Step, which moves on to the next row.
 */
#include "framework/persistence/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace saltmarrow::tolvane {

SqliteStatement::SqliteStatement(sqlite3* connection, const std::string& text,
                                 const std::vector<SqliteField>& parameters)
    : connection(connection), statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection, text.c_str(), -1, &prepared, nullptr));
    // Owned from here on, so a Bind that throws below still finalizes the statement.
    statement.reset(prepared);
    for (const SqliteField& parameter : parameters)
        Bind(parameter);
}

int SqliteStatement::Execute()
{
    while (Step()) {
    }
    return sqlite3_changes(connection);
}

SqliteQueryResult SqliteStatement::ReadRows()
{
    SqliteQueryResult result;
    while (Step())
        result.rows.push_back(ReadRow());
    return result;
}

std::vector<std::string> SqliteStatement::ReadFirstColumn()
{
    std::vector<std::string> texts;
    while (Step()) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // The length is asked for after the text, because the conversion to text decides the byte
        // count. A null column gives an empty string.
        texts.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement.get(), 0)) : std::string());
    }
    return texts;
}

void SqliteStatement::Bind(const SqliteField& parameter)
{
    sqlite3_stmt* target = statement.get();
    const int index = sqlite3_bind_parameter_index(target, ("@" + parameter.name).c_str());
    // A field the text has no parameter for is passed over, so one list of fields can serve
    // several statements. A field "id" looks for "@id".
    if (index == 0)
        return;
    // The held type picks the bind call: bool and the integers go in as 64 bits, and what is
    // neither number nor string as null. SQLITE_TRANSIENT makes the library copy the text, as the
    // field may be gone before the first step.
    Check(std::visit(
        [&]<class Held>(const Held& value) {
            if constexpr (std::is_integral_v<Held>)
                return sqlite3_bind_int64(target, index, value);
            else if constexpr (std::is_floating_point_v<Held>)
                return sqlite3_bind_double(target, index, value);
            else if constexpr (std::is_same_v<Held, std::string>)
                return sqlite3_bind_text64(target, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            else
                return sqlite3_bind_null(target, index);
        },
        parameter.value));
}

bool SqliteStatement::Step()
{
    // A text without a statement in it prepares to nothing.
    const int status = statement ? sqlite3_step(statement.get()) : SQLITE_DONE;
    // A row and the end have statuses other than SQLITE_OK, so Check would throw for them too.
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        Check(status);
    return status == SQLITE_ROW;
}

SqliteQueryResultRow SqliteStatement::ReadRow() const
{
    SqliteQueryResultRow row;
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        // Null for a computed column such as count(*), which has no declared type.
        const char* declared = sqlite3_column_decltype(statement.get(), column);
        SqliteField descriptor(sqlite3_column_name(statement.get(), column), declared ? declared : "");
        row.fields.emplace_back(descriptor, ReadValue(column, descriptor.type));
    }
    return row;
}

SqliteValue SqliteStatement::ReadValue(int column, SqliteFieldType declaredType) const
{
    sqlite3_stmt* source = statement.get();
    // SQLite types each value, not the column, so the stored type decides here; the declared one
    // only narrows a real number to float.
    switch (sqlite3_column_type(source, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(source, column));
    case SQLITE_FLOAT:
        if (declaredType == SqliteFieldType::Float)
            return static_cast<float>(sqlite3_column_double(source, column));
        return sqlite3_column_double(source, column);
    // Text and blobs both end here, as a string of their exact byte length.
    default:
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(source, column));
        return text ? std::string(text, sqlite3_column_bytes(source, column)) : std::string();
    }
}

void SqliteStatement::Check(int status) const
{
    if (status != SQLITE_OK)
        throw SqliteError(sqlite3_errmsg(connection));
}

} // namespace saltmarrow::tolvane
