// The clauses of one SELECT, kept apart until they are laid out as text.
#pragma once

#include "framework/persistence/query/Clause.h"
#include "framework/persistence/query/Helper.h"
#include "framework/persistence/sqlite/SqliteQuery.h"

#include <optional>

namespace saltmarrow::tolvane::query {

class SelectStatement : public Clause, public ISqliteCommandBuilder {
public:
    std::string GetCommandText() const override;

protected:
    static Delivery Into(Tokens& clause);
    // Connects what is delivered with the conditions that the clause already has.
    static Delivery IntoConditions(Tokens& clause);
    static std::string JoinToken(const std::string& keyword, const std::string& table, const std::string& asAlias,
                                 const std::string& on);

    std::string selectTableToken;
    Tokens fieldsTokens;
    Tokens joinTokens;
    Tokens whereTokens;
    Tokens groupByTokens;
    Tokens havingTokens;
    Tokens orderByTokens;
    std::optional<int> limitFirst;
    int limitSkip = 0;
    std::string combineKeyword;
    const SelectStatement* combineQuery = nullptr;
};

} // namespace saltmarrow::tolvane::query
