// Writes one SELECT from fluent calls. Values are quoted; names and raw expressions go in as they are.
//
//     SqliteQueryBuilder builder;
//     builder.Select("crew").Fields({"name"}).Where().Expr("level").GreaterThan(3).End().Limit(10);
//     database.Query(builder);
#pragma once

#include "framework/persistence/query/SelectClauses.h"

#include <stdexcept>

namespace saltmarrow::tolvane::query {

// The select inside an IN or an EXISTS.
template <class Scope>
class SqliteSubQueryBuilder final : public SelectClauses<SqliteSubQueryBuilder<Scope>> {
public:
    SqliteSubQueryBuilder(Scope& scope, std::string lead, Delivery deliver)
        : scope(scope), lead(std::move(lead)), deliver(std::move(deliver))
    {
    }

    Scope& End()
    {
        deliver(lead + " (" + this->GetCommandText() + ") ");
        return scope;
    }

private:
    Scope& scope;
    std::string lead;
    Delivery deliver;
};

class SqliteQueryBuilder;

// The select behind UNION, UNION ALL, EXCEPT or INTERSECT.
class SqliteCombineQueryBuilder final : public SelectClauses<SqliteCombineQueryBuilder> {
public:
    explicit SqliteCombineQueryBuilder(SqliteQueryBuilder& first) : first(first) {}

    SqliteQueryBuilder& End() { return first; }

private:
    SqliteQueryBuilder& first;
};

class SqliteQueryBuilder final : public SelectClauses<SqliteQueryBuilder> {
public:
    // A builder takes one of these four, once.
    SqliteCombineQueryBuilder& Union() { return Combine("UNION"); }
    SqliteCombineQueryBuilder& UnionAll() { return Combine("UNION ALL"); }
    SqliteCombineQueryBuilder& Except() { return Combine("EXCEPT"); }
    SqliteCombineQueryBuilder& Intercept() { return Combine("INTERSECT"); }

private:
    SqliteCombineQueryBuilder& Combine(const char* keyword)
    {
        if (combineQuery)
            throw std::logic_error("Cannot use combined Query second time.");
        auto& second = Make<SqliteCombineQueryBuilder>(*this);
        combineKeyword = keyword;
        combineQuery = &second;
        return second;
    }
};

} // namespace saltmarrow::tolvane::query
