// The fluent calls that a query, a sub-select and the second half of a compound query have in common.
#pragma once

#include "framework/persistence/query/ConditionalExprScope.h"
#include "framework/persistence/query/SelectFields.h"
#include "framework/persistence/query/SelectStatement.h"

namespace saltmarrow::tolvane::query {

enum class OrderType { ASC, DESC };

// Self is the derived builder (CRTP), so a call returns the full builder and the chain can go on
// with its own methods. Overloads that take the whole content add it to the token lists at once
// and return Self. The shorter ones open a nested clause, which adds its text to the same lists
// later through a delivery.
template <class Self>
class SelectClauses : public SelectStatement {
    using Conditions = ConditionalExprScope<Self>;
    using Text = const std::string&;

public:
    Self& Select(Text tableName, Text asAlias = {})
    {
        // A second Select replaces the table, while the list clauses below grow with each call.
        selectTableToken = Helper::ApplyTableAlias(tableName, asAlias);
        return AsSelf();
    }

    Self& Fields(const Tokens& fields) { return Append(fieldsTokens, fields); }
    SelectFields<Self>& Fields() { return Make<SelectFields<Self>>(AsSelf(), Into(fieldsTokens)); }

    // With the condition as third text the join is complete and the builder comes back; the
    // two-text form below opens a condition scope instead.
    Self& LeftJoin(Text table, Text asAlias, Text on) { return Join("LEFT JOIN", table, asAlias, on); }
    Self& RightJoin(Text table, Text asAlias, Text on) { return Join("RIGHT JOIN", table, asAlias, on); }
    Self& InnerJoin(Text table, Text asAlias, Text on) { return Join("INNER JOIN", table, asAlias, on); }
    Self& CrossJoin(Text table, Text asAlias, Text on) { return Join("CROSS JOIN", table, asAlias, on); }
    Self& FullOuterJoin(Text table, Text asAlias, Text on) { return Join("FULL OUTER JOIN", table, asAlias, on); }

    Conditions& LeftJoin(Text table, Text asAlias = {}) { return Join("LEFT JOIN", table, asAlias); }
    Conditions& RightJoin(Text table, Text asAlias = {}) { return Join("RIGHT JOIN", table, asAlias); }
    Conditions& InnerJoin(Text table, Text asAlias = {}) { return Join("INNER JOIN", table, asAlias); }
    Conditions& CrossJoin(Text table, Text asAlias = {}) { return Join("CROSS JOIN", table, asAlias); }
    Conditions& FullOuterJoin(Text table, Text asAlias = {}) { return Join("FULL OUTER JOIN", table, asAlias); }

    // Each expression gets an AND in front, the first one too, so none may bring a connective of
    // its own. For {"a = 1", "b = 2"} the tokens are "AND a = 1" and "AND b = 2", and the layout
    // later drops the leading AND.
    Self& Where(const Tokens& expressions) { return Append(whereTokens, expressions, "AND "); }
    // A scope's text may begin with OR, since IntoConditions adds an AND only where no connective
    // is present.
    Conditions& Where() { return Make<Conditions>(AsSelf(), IntoConditions(whereTokens)); }

    Self& OrderBy(Text fieldName, OrderType orderType)
    {
        return Append(orderByTokens, {fieldName + (orderType == OrderType::ASC ? " ASC" : " DESC")});
    }
    Self& OrderBy(Text fieldAlias, Text fieldName, OrderType orderType)
    {
        // The alias comes first in these overloads but second in ApplyFieldAlias, hence the swap.
        return OrderBy(Helper::ApplyFieldAlias(fieldName, fieldAlias), orderType);
    }
    SelectOrderBy<Self>& OrderBy() { return Make<SelectOrderBy<Self>>(AsSelf(), Into(orderByTokens)); }

    Self& GroupBy(Text fieldName) { return Append(groupByTokens, {fieldName}); }
    Self& GroupBy(Text fieldAlias, Text fieldName) { return GroupBy(Helper::ApplyFieldAlias(fieldName, fieldAlias)); }
    SelectGroupBy<Self>& GroupBy() { return Make<SelectGroupBy<Self>>(AsSelf(), Into(groupByTokens)); }

    Self& Having(const Tokens& expressions) { return Append(havingTokens, expressions, "AND "); }
    HavingExprScope<Self>& Having() { return Make<HavingExprScope<Self>>(AsSelf(), IntoConditions(havingTokens)); }

    // At most `first` rows, after leaving out `skip` of them.
    Self& Limit(int first, int skip = 0)
    {
        // Both values are replaced together: Limit(5) after Limit(10, 20) also resets the skip to
        // 0.
        limitFirst = first;
        limitSkip = skip;
        return AsSelf();
    }

private:
    Self& AsSelf() { return static_cast<Self&>(*this); }

    Self& Append(Tokens& clause, const Tokens& items, Text lead = {})
    {
        for (Text item : items)
            clause.push_back(lead + item);
        return AsSelf();
    }

    Self& Join(Text keyword, Text table, Text asAlias, Text on)
    {
        return Append(joinTokens, {JoinToken(keyword, table, asAlias, on)});
    }

    Conditions& Join(Text keyword, Text table, Text asAlias)
    {
        // The delivery runs after this call has returned, so it copies the three texts rather than
        // keeping references. The join is listed only at that moment. A leading AND or OR is
        // trimmed because the condition stands first inside the parentheses of ON.
        return Make<Conditions>(AsSelf(), [=, this](Text on) {
            joinTokens.push_back(JoinToken(keyword, table, asAlias, Helper::LeftLogicalOprTrim(on)) + " ");
        });
    }
};

} // namespace saltmarrow::tolvane::query
