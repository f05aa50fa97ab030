// One condition on a field or an aggregate. Its comparison delivers it and returns the scope it belongs to.
#pragma once

#include "framework/persistence/query/Clause.h"
#include "framework/persistence/query/Helper.h"

namespace saltmarrow::tolvane::query {

template <class Parent>
class SqliteSubQueryBuilder;

template <class Scope>
class ConditionalExpr final : public NestedClause<Scope> {
public:
    ConditionalExpr(Scope& scope, std::string subject, Delivery deliver, Delivery deliverSubSelect)
        : NestedClause<Scope>(scope, std::move(deliver)), subject(std::move(subject)),
          deliverSubSelect(std::move(deliverSubSelect))
    {
    }

    ConditionalExpr& Not()
    {
        negated = true;
        return *this;
    }

    // Makes GreaterThan and LowerThan include equality.
    ConditionalExpr& EqualsOr()
    {
        orEqual = true;
        return *this;
    }

    Scope& Equals(const Literal& value) { return Write(EqualsOperator(), value.Text()); }
    Scope& GreaterThan(const Literal& value) { return Write(OrderOperator(">", "<"), value.Text()); }
    Scope& LowerThan(const Literal& value) { return Write(OrderOperator("<", ">"), value.Text()); }

    // These three compare with another field.
    Scope& Equals(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Write(EqualsOperator(), Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
    Scope& GreaterThan(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Write(OrderOperator(">", "<"), Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
    Scope& LowerThan(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Write(OrderOperator("<", ">"), Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

    Scope& EqualsToNull() { return Write("IS", Keyword("NULL")); }
    Scope& Like(const std::string& wildcard) { return Write(Keyword("LIKE"), Literal(wildcard).Text()); }
    Scope& Glob(const std::string& unixWildcard) { return Write(Keyword("GLOB"), Literal(unixWildcard).Text()); }

    Scope& Between(const Literal& from, const Literal& to)
    {
        return Write(Keyword("BETWEEN"), from.Text() + " AND " + to.Text());
    }

    Scope& In(const std::vector<Literal>& values)
    {
        return Write(Keyword("IN"), "(" + Join(Helper::ApplyLiteralList(values), ", ") + ")");
    }

    template <class Value>
    Scope& In(const std::vector<Value>& values)
    {
        return In(Helper::ToObjectArray(values));
    }

    SqliteSubQueryBuilder<Scope>& In()
    {
        return this->template Make<SqliteSubQueryBuilder<Scope>>(this->parent, subject + " " + Keyword("IN"),
                                                                 deliverSubSelect);
    }

private:
    std::string Keyword(const std::string& word) const { return negated ? "NOT " + word : word; }
    std::string EqualsOperator() const { return negated ? "!=" : "="; }

    // The opposite of "greater" is "lower or equal", and that of "greater or equal" is "lower".
    std::string OrderOperator(const char* sign, const char* oppositeSign) const
    {
        return std::string(negated ? oppositeSign : sign) + (negated != orEqual ? "=" : "");
    }

    Scope& Write(const std::string& comparison, const std::string& operand)
    {
        return this->Deliver(subject + " " + comparison + " " + operand);
    }

    std::string subject;
    Delivery deliverSubSelect;
    bool negated = false;
    bool orEqual = false;
};

} // namespace saltmarrow::tolvane::query
