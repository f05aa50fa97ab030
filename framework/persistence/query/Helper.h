// The text functions that all clauses of a query share: aliases, literals and connectives.
#pragma once

#include "engine/base/Strings.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::tolvane::query {

using Tokens = std::vector<std::string>;

// A value as SQL writes it. Texts are quoted here, and nowhere else is anything escaped.
class Literal {
public:
    Literal(const char* value) : Literal(std::string(value ? value : "")) {}
    Literal(const std::string& value);
    Literal(const DateTime& value);
    Literal(bool value) : text(value ? "1" : "0") {}
    Literal(std::int32_t value) : text(std::to_string(value)) {}
    Literal(std::int64_t value) : text(std::to_string(value)) {}
    Literal(float value);
    Literal(double value);

    const std::string& Text() const { return text; }

private:
    std::string text;
};

// An empty alias is no alias.
class Helper {
public:
    static std::string ApplyAsAlias(const std::string& expression, const std::string& alias);
    static std::string ApplyFieldAlias(const std::string& expression, const std::string& alias);
    static std::string ApplyTableAlias(const std::string& expression, const std::string& alias);

    // Trims the token and drops one AND or OR from its start.
    static std::string LeftLogicalOprTrim(std::string_view token);
    static bool BeginsWithLogicalOpr(std::string_view token);

    static std::string ApplyLiteral(const Literal& value) { return value.Text(); }
    static Tokens ApplyLiteralList(const std::vector<Literal>& values);

    template <class Value>
    static std::vector<Literal> ToObjectArray(const std::vector<Value>& values)
    {
        return {values.begin(), values.end()};
    }
};

} // namespace saltmarrow::tolvane::query
