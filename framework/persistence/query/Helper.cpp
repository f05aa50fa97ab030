#include "framework/persistence/query/Helper.h"

#include "framework/persistence/sqlite/SqliteField.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane::query {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::size_t LeadingConnectiveLength(std::string_view text)
{
    const std::string_view word = text.substr(0, text.find_first_of(WhiteSpace));
    return word.size() < text.size() && (word == "AND" || word == "OR") ? word.size() : 0;
}

} // namespace

Literal::Literal(const std::string& value) : text("'" + ReplaceAll(value, "'", "''") + "'") {}

Literal::Literal(const DateTime& value)
{
    const DateTime::Calendar at = value.ToCalendar();
    text =
        fmt::format("'{:04}-{:02}-{:02} {:02}:{:02}:{:02}'", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

Literal::Literal(float value) : text(ToText(SqliteValue(value))) {}

Literal::Literal(double value) : text(ToText(SqliteValue(value))) {}

std::string Helper::ApplyAsAlias(const std::string& expression, const std::string& alias)
{
    return alias.empty() ? expression : expression + " AS " + alias;
}

std::string Helper::ApplyFieldAlias(const std::string& expression, const std::string& alias)
{
    return alias.empty() ? expression : alias + "." + expression;
}

std::string Helper::ApplyTableAlias(const std::string& expression, const std::string& alias)
{
    return alias.empty() ? expression : expression + " " + alias;
}

std::string Helper::LeftLogicalOprTrim(std::string_view token)
{
    const std::string trimmed = Trim(token);
    return Trim(trimmed.substr(LeadingConnectiveLength(trimmed)));
}

bool Helper::BeginsWithLogicalOpr(std::string_view token)
{
    return LeadingConnectiveLength(Trim(token)) > 0;
}

Tokens Helper::ApplyLiteralList(const std::vector<Literal>& values)
{
    Tokens literals;
    for (const Literal& value : values)
        literals.push_back(value.Text());
    return literals;
}

} // namespace saltmarrow::tolvane::query
