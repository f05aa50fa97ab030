// The scopes that collect conditions for WHERE, ON and HAVING, and the And/Or groups inside them.
#pragma once

#include "framework/persistence/query/ConditionalExpr.h"

namespace saltmarrow::tolvane::query {

// Makes and collects the conditions of `Self`.
template <class Self, class Parent>
class ConditionList : public NestedClause<Parent> {
public:
    using NestedClause<Parent>::NestedClause;

    ConditionalExpr<Self>& Expr(const std::string& fieldName) { return Condition(fieldName); }
    ConditionalExpr<Self>& Expr(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Condition(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

protected:
    Self& AsSelf() { return static_cast<Self&>(*this); }

    ConditionalExpr<Self>& Condition(const std::string& subject)
    {
        return this->template Make<ConditionalExpr<Self>>(
            AsSelf(), subject, [this](const std::string& token) { AddCondition(token); },
            [this](const std::string& token) { AddSubSelect(token); });
    }

    virtual void AddCondition(const std::string& token) { tokens.push_back(token); }
    virtual void AddSubSelect(const std::string& token) { tokens.push_back(token); }

    Tokens tokens;
};

// Holds a single condition: the last one made.
template <class Parent>
class ExprScope final : public ConditionList<ExprScope<Parent>, Parent> {
public:
    using ConditionList<ExprScope, Parent>::ConditionList;

    Parent& End() { return this->Deliver(this->tokens.empty() ? std::string() : this->tokens.back()); }
};

// A run of conditions, each led by the same AND or OR. It adds no parentheses; Batch does.
template <class Scope>
class ConditionalExprInnerScope final : public ConditionList<ConditionalExprInnerScope<Scope>, Scope> {
public:
    ConditionalExprInnerScope(Scope& scope, std::string groupOpr, Delivery deliver)
        : ConditionList<ConditionalExprInnerScope, Scope>(scope, std::move(deliver)), groupOpr(std::move(groupOpr))
    {
    }

    Scope& End() { return this->Deliver(groupOpr + " " + Join(this->tokens, " " + groupOpr + " ")); }

private:
    std::string groupOpr;
};

// What the two kinds of scope share. `Kind` is the kind itself, so that a batch is of the same kind as its scope.
template <template <class> class Kind, class Parent>
class BasicExprScope : public ConditionList<Kind<Parent>, Parent> {
    using Self = Kind<Parent>;

public:
    using ConditionList<Self, Parent>::ConditionList;

    // The expressions are raw SQL.
    Self& And(const Tokens& expressions) { return Add("AND " + Join(expressions, " AND ")); }
    Self& Or(const Tokens& expressions) { return Add("OR " + Join(expressions, " OR ")); }

    ConditionalExprInnerScope<Self>& And() { return Group("AND"); }
    ConditionalExprInnerScope<Self>& Or() { return Group("OR"); }

    // A nested scope in parentheses.
    Kind<Self>& Batch()
    {
        return this->template Make<Kind<Self>>(this->AsSelf(), [this](const std::string& token) {
            Add("AND (" + Helper::LeftLogicalOprTrim(token) + ")");
        });
    }

    SqliteSubQueryBuilder<Self>& Exists()
    {
        return this->template Make<SqliteSubQueryBuilder<Self>>(
            this->AsSelf(), "EXISTS", [this](const std::string& token) { AddSubSelect(token); });
    }

    Parent& End() { return this->Deliver(Join(this->tokens, " ")); }

private:
    void AddCondition(const std::string& token) override { Add(this->tokens.empty() ? token : "AND " + token); }
    void AddSubSelect(const std::string& token) override { Add("AND " + token); }

    Self& Add(const std::string& token)
    {
        this->tokens.push_back(token);
        return this->AsSelf();
    }

    ConditionalExprInnerScope<Self>& Group(const char* groupOpr)
    {
        return this->template Make<ConditionalExprInnerScope<Self>>(this->AsSelf(), groupOpr,
                                                                    [this](const std::string& token) { Add(token); });
    }
};

// The scope of a WHERE clause or of a join's ON.
template <class Parent>
class ConditionalExprScope final : public BasicExprScope<ConditionalExprScope, Parent> {
public:
    using BasicExprScope<query::ConditionalExprScope, Parent>::BasicExprScope;
};

template <class Parent>
class HavingExprScope final : public BasicExprScope<HavingExprScope, Parent> {
    using HavingExpr = ConditionalExpr<HavingExprScope>;
    using Text = const std::string&;

public:
    using BasicExprScope<query::HavingExprScope, Parent>::BasicExprScope;

    HavingExpr& Count(Text fieldName) { return Count({}, fieldName); }
    HavingExpr& Sum(Text fieldName) { return Sum({}, fieldName); }
    HavingExpr& Avg(Text fieldName) { return Avg({}, fieldName); }
    HavingExpr& Max(Text fieldName) { return Max({}, fieldName); }
    HavingExpr& Min(Text fieldName) { return Min({}, fieldName); }

    HavingExpr& Count(Text fieldAlias, Text fieldName) { return Aggregate("COUNT", fieldAlias, fieldName); }
    HavingExpr& Sum(Text fieldAlias, Text fieldName) { return Aggregate("SUM", fieldAlias, fieldName); }
    HavingExpr& Avg(Text fieldAlias, Text fieldName) { return Aggregate("AVG", fieldAlias, fieldName); }
    HavingExpr& Max(Text fieldAlias, Text fieldName) { return Aggregate("MAX", fieldAlias, fieldName); }
    HavingExpr& Min(Text fieldAlias, Text fieldName) { return Aggregate("MIN", fieldAlias, fieldName); }

private:
    HavingExpr& Aggregate(Text function, Text fieldAlias, Text fieldName)
    {
        return this->Condition(function + "(" + Helper::ApplyFieldAlias(fieldName, fieldAlias) + ")");
    }
};

} // namespace saltmarrow::tolvane::query
