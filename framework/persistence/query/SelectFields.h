// A query's select list, built item by item. A function that returns an `Argument` is written once that is set.
#pragma once

#include "framework/persistence/query/SelectLists.h"
#include "framework/persistence/query/SqliteFunctionParams.h"

namespace saltmarrow::tolvane::query {

// Finished items gather here in `tokens`, and only End passes them on to the query, so a list
// without End adds nothing. A function goes through Call, which makes an object that waits for the
// argument; once set, the complete call comes back through Field.
template <class Parent>
class SelectFields final : public NestedClause<Parent> {
    using Argument = SqliteAggregateFunctionParams<SelectFields>;
    using Text = const std::string&;

public:
    using NestedClause<Parent>::NestedClause;

    Argument& Count() { return Call("COUNT"); }
    Argument& Sum() { return Call("SUM"); }
    // SQL reads this as its DISTINCT keyword before a bracketed expression, not as a function. It
    // therefore covers the whole row and has to be the first item of the list.
    Argument& Distinct() { return Call("DISTINCT"); }
    Argument& Avg() { return Call("AVG"); }
    Argument& Max() { return Call("MAX"); }
    Argument& Min() { return Call("MIN"); }

    // With two texts the second names the result; a table alias can be given only in the
    // three-text forms below, where it comes first.
    SelectFields& Count(Text fieldName, Text asAlias = {}) { return Count().SetField(fieldName, asAlias); }
    SelectFields& Sum(Text fieldName, Text asAlias = {}) { return Sum().SetField(fieldName, asAlias); }
    SelectFields& Distinct(Text fieldName, Text asAlias = {}) { return Distinct().SetField(fieldName, asAlias); }
    SelectFields& Avg(Text fieldName, Text asAlias = {}) { return Avg().SetField(fieldName, asAlias); }
    SelectFields& Max(Text fieldName, Text asAlias = {}) { return Max().SetField(fieldName, asAlias); }
    SelectFields& Min(Text fieldName, Text asAlias = {}) { return Min().SetField(fieldName, asAlias); }

    SelectFields& Count(Text table, Text field, Text asAlias) { return Count().SetField(table, field, asAlias); }
    SelectFields& Sum(Text table, Text field, Text asAlias) { return Sum().SetField(table, field, asAlias); }
    SelectFields& Distinct(Text table, Text field, Text asAlias) { return Distinct().SetField(table, field, asAlias); }
    SelectFields& Avg(Text table, Text field, Text asAlias) { return Avg().SetField(table, field, asAlias); }
    SelectFields& Max(Text table, Text field, Text asAlias) { return Max().SetField(table, field, asAlias); }
    SelectFields& Min(Text table, Text field, Text asAlias) { return Min().SetField(table, field, asAlias); }

    Argument& GroupConcat(Text separator) { return Call("GROUP_CONCAT", {separator}); }
    SelectFields& GroupConcat(Text fieldName, Text separator, Text asAlias)
    {
        // An empty separator is left out of the call, so SQLite joins with its default comma. The
        // overload that takes only a separator passes even an empty one as a literal.
        return (separator.empty() ? Call("GROUP_CONCAT") : GroupConcat(separator)).SetField(fieldName, asAlias);
    }
    SelectFields& GroupConcat(Text fieldAlias, Text fieldName, Text separator, Text asAlias)
    {
        return GroupConcat(Helper::ApplyFieldAlias(fieldName, fieldAlias), separator, asAlias);
    }

    // The numbers follow the argument: Substr(2, 3) on title gives SUBSTR(title, 2, 3), which
    // starts at the second character because SQLite counts from 1.
    Argument& Substr(int start, int length) { return Call("SUBSTR", {start, length}); }
    // SQLite takes the characters as a set, in any order, not as one prefix or suffix. The same
    // holds for Ltrim and Rtrim.
    Argument& Trim(Text chars) { return Call("TRIM", {chars}); }
    Argument& Ltrim(Text chars) { return Call("LTRIM", {chars}); }
    Argument& Rtrim(Text chars) { return Call("RTRIM", {chars}); }
    Argument& Length() { return Call("LENGTH"); }
    Argument& Replace(Text pattern, Text replacement) { return Call("REPLACE", {pattern, replacement}); }
    Argument& Upper() { return Call("UPPER"); }
    Argument& Lower() { return Call("LOWER"); }
    // Yields the position of the first match counted from 1, or 0 if there is none.
    Argument& Instr(Text substr) { return Call("INSTR", {substr}); }

    // The fallbacks of these three are text literals, not SQL.
    Argument& Coalesce(const Tokens& expressions) { return Call("COALESCE", Helper::ToObjectArray(expressions)); }
    // A number given here becomes text as well: IfNull("0") falls back to the text 0, not to the
    // integer.
    Argument& IfNull(Text rightExpression) { return Call("IFNULL", {rightExpression}); }
    Argument& NullIf(Text rightExpression) { return Call("NULLIF", {rightExpression}); }

    // Modifiers follow the argument, and SQLite applies them from left to right, so their order
    // matters.
    Argument& Date(const Tokens& modifiers = {}) { return Call("DATE", Helper::ToObjectArray(modifiers)); }
    Argument& Time(const Tokens& modifiers = {}) { return Call("TIME", Helper::ToObjectArray(modifiers)); }
    Argument& DateTime(const Tokens& modifiers = {}) { return Call("DATETIME", Helper::ToObjectArray(modifiers)); }
    Argument& Strftime(Text format, const Tokens& modifiers = {})
    {
        // STRFTIME wants its format ahead of the time value, so this is the one call here that
        // fills `before`; the modifiers still come after the argument.
        return Call("STRFTIME", Helper::ToObjectArray(modifiers), {format});
    }
    // Needs no argument, so the finished expression goes straight into the list as a field.
    SelectFields& JulianDay(Text asAlias = {}) { return Field("JulianDay()", asAlias); }

    Argument& Abs() { return Call("Abs"); }
    Argument& Round(int precision) { return Call("Round", {precision}); }
    SelectFields& Random(Text asAlias = {}) { return Field("Random()", asAlias); }

    SelectFields& Batch(Text fieldAlias, const Tokens& fieldNames)
    {
        // Every name gets the same table alias. The empty third text selects the overload with a
        // table alias and leaves the result unnamed.
        for (Text fieldName : fieldNames)
            Field(fieldAlias, fieldName, {});
        return *this;
    }

    SelectCaseWhenThen<SelectFields>& Case(Text fieldName, Text asAlias = {})
    {
        // The result's name is copied into the delivery because the CASE is finished after this
        // call has returned. The item takes its place in the list only then.
        return this->template Make<SelectCaseWhenThen<SelectFields>>(
            *this, fieldName, [this, asAlias](Text token) { Field(token, asAlias); });
    }
    SelectCaseWhenThen<SelectFields>& Case(Text fieldAlias, Text fieldName, Text asAlias)
    {
        return Case(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }

    SelectFields& Field(Text fieldName, Text asAlias = {})
    {
        tokens.push_back(Helper::ApplyAsAlias(fieldName, asAlias));
        return *this;
    }
    SelectFields& Field(Text fieldAlias, Text fieldName, Text asAlias)
    {
        return Field(Helper::ApplyFieldAlias(fieldName, fieldAlias), asAlias);
    }

    // The argument alone, in no function.
    Argument& Expr() { return Call({}); }

    Parent& End()
    {
        // Tokens are delivered one by one so that each becomes its own entry of the select list.
        // They stay stored afterwards, so End is to be called once. With no items nothing is
        // delivered, and a query without fields selects *.
        for (Text token : tokens)
            this->Deliver(token);
        return this->parent;
    }

private:
    Argument& Call(Text name, const std::vector<Literal>& after = {}, const std::vector<Literal>& before = {})
    {
        // The braces follow the member order of FunctionCall: name, after, before. The literals
        // are turned into text now, while the delivery waits for the argument and then adds the
        // call to this list, so this object has to live until then.
        return this->template Make<Argument>(
            *this, FunctionCall{name, Helper::ApplyLiteralList(after), Helper::ApplyLiteralList(before)},
            [this](Text call, Text asAlias) { Field(call, asAlias); });
    }

    // Items in the order in which they were finished, which is the column order of the result.
    Tokens tokens;
};

} // namespace saltmarrow::tolvane::query
