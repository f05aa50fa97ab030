// The objects that take a function's argument, a field or a literal, and then write the call into the select list.
#pragma once

#include "framework/persistence/query/Clause.h"
#include "framework/persistence/query/Helper.h"

#include <stdexcept>

namespace saltmarrow::tolvane::query {

// A call with a gap for its argument. Without a name it is the argument alone.
struct FunctionCall {
    std::string name{};
    // Literals behind the argument, already in SQL form; `before` holds those ahead of it.
    Tokens after{};
    Tokens before{};

    std::string With(const std::string& argument) const
    {
        if (name.empty())
            return argument;
        // Works on a copy, so the call itself stays unchanged. With the name SUBSTR, 2 and 3 in
        // `after` and the argument title, the result is SUBSTR(title, 2, 3).
        Tokens arguments = before;
        arguments.push_back(argument);
        arguments.insert(arguments.end(), after.begin(), after.end());
        return name + "(" + Join(arguments, ", ") + ")";
    }
};

// Waits for one argument, hands the finished call to the delivery and returns the parent so that
// the chain goes on there.
template <class Parent>
class SqliteFunctionParams : public Clause {
public:
    using CallDelivery = std::function<void(const std::string& call, const std::string& asAlias)>;

    SqliteFunctionParams(Parent& parent, FunctionCall call, CallDelivery deliver)
        : parent(parent), call(std::move(call)), deliver(std::move(deliver))
    {
    }

    Parent& SetField(const std::string& fieldName, const std::string& asAlias = {})
    {
        return Write(fieldName, asAlias);
    }
    Parent& SetField(const std::string& fieldAlias, const std::string& fieldName, const std::string& asAlias)
    {
        return Write(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }
    // The value is written as a literal, whereas SetField puts its text into the call as it is.
    Parent& SetExpr(const Literal& value, const std::string& asAlias = {}) { return Write(value.Text(), asAlias); }

protected:
    Parent& Write(const std::string& argument, const std::string& asAlias)
    {
        // A second argument would add the same call to the select list again.
        if (isUsed)
            throw std::logic_error("This method is already used.");
        deliver(call.With(argument), asAlias);
        // Set only after the delivery, so a delivery that throws leaves the object unused.
        isUsed = true;
        return parent;
    }

    Parent& parent;

private:
    FunctionCall call;
    CallDelivery deliver;
    bool isUsed = false;
};

// Its argument may also be IFNULL or NULLIF of a field: `Sum().IfNull("amount").SetExpr(0, "total").End()`.
template <class Fields>
class SqliteAggregateFunctionParams final : public SqliteFunctionParams<Fields> {
    using NullOpr = SqliteFunctionParams<SqliteAggregateFunctionParams>;

public:
    using SqliteFunctionParams<Fields>::SqliteFunctionParams;

    NullOpr& IfNull(const std::string& fieldName) { return IfNull({}, fieldName); }
    NullOpr& NullIf(const std::string& fieldName) { return NullIf({}, fieldName); }
    NullOpr& IfNull(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Nested("IFNULL", Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
    NullOpr& NullIf(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Nested("NULLIF", Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }

    // Leads back to the select list without writing anything. It is needed after a nested IFNULL
    // or NULLIF, whose SetField and SetExpr return this object rather than the list.
    Fields& End() { return this->parent; }

private:
    NullOpr& Nested(const std::string& nullOpr, const std::string& field)
    {
        // The field goes into `before`, so the gap is the second argument. For
        // Sum().IfNull("amount").SetExpr(0, "total") the inner call becomes IFNULL(amount, 0), and
        // Write then uses it as the argument of the outer one: SUM(IFNULL(amount, 0)), named
        // total. This also marks the outer call as used.
        return this->template Make<NullOpr>(
            *this, FunctionCall{.name = nullOpr, .before = {field}},
            [this](const std::string& call, const std::string& asAlias) { this->Write(call, asAlias); });
    }
};

} // namespace saltmarrow::tolvane::query
