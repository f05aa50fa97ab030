/*
 * Lays out the stored clauses as the text of one SELECT and makes the deliveries through which
 * nested clauses fill them. The text follows SQL's fixed clause order, so it does not matter in
 * which order the clauses were given. Laying out changes nothing and can be repeated. A combined
 * query is written by the same method, behind its keyword.
 */
#include "framework/persistence/query/SelectStatement.h"

namespace saltmarrow::tolvane::query {
namespace {

std::string ConditionSection(const std::string& keyword, const Tokens& conditions)
{
    if (conditions.empty())
        return {};
    // The first condition may carry a connective, which must not follow WHERE or HAVING directly.
    return "\n" + keyword + " \n\t" + Helper::LeftLogicalOprTrim(Join(conditions, "\n\t")) + " ";
}

std::string ListSection(const std::string& keyword, const Tokens& items, const char* ending)
{
    return items.empty() ? std::string() : "\n" + keyword + " \n\t" + Join(items, ", ") + ending;
}

} // namespace

std::string SelectStatement::GetCommandText() const
{
    std::string text = "SELECT " + (fieldsTokens.empty() ? "* " : Join(fieldsTokens, ", "));
    text += "\nFROM " + selectTableToken;
    for (const std::string& join : joinTokens)
        text += "\n" + join + " ";
    text += ConditionSection("WHERE", whereTokens);
    text += ListSection("GROUP BY", groupByTokens, "\n ");
    text += ConditionSection("HAVING", havingTokens);
    text += ListSection("ORDER BY", orderByTokens, " ");
    if (limitFirst)
        text += "\nLIMIT " + std::to_string(*limitFirst);
    // SQLite accepts OFFSET only behind a LIMIT; SelectClauses::Limit sets both values together.
    if (limitSkip > 0)
        text += " OFFSET " + std::to_string(limitSkip);
    text += "\n";
    // The first query is already complete here, ORDER BY and LIMIT included. SQLite allows those
    // two only after the last select of a compound, so they belong on the second query.
    if (combineQuery)
        text += combineKeyword + "\n" + combineQuery->GetCommandText();
    return text + "\n";
}

Delivery SelectStatement::Into(Tokens& clause)
{
    // The delivery refers to the list itself, so it must not outlive the statement.
    return [&clause](const std::string& token) { clause.push_back(token); };
}

Delivery SelectStatement::IntoConditions(Tokens& clause)
{
    return [&clause](const std::string& token) {
        // After "a = 1", the token "b = 2" becomes "AND b = 2", while "OR b = 2" stays as it is.
        // The first token and an empty one get no connective.
        const bool needsConnective = !clause.empty() && !token.empty() && !Helper::BeginsWithLogicalOpr(token);
        clause.push_back(needsConnective ? "AND " + token : token);
    };
}

std::string SelectStatement::JoinToken(const std::string& keyword, const std::string& table, const std::string& asAlias,
                                       const std::string& on)
{
    return keyword + " " + Helper::ApplyTableAlias(table, asAlias) + " ON (" + on + ")";
}

} // namespace saltmarrow::tolvane::query
