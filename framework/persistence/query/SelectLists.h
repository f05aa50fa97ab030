// The small lists of a query: the branches of a CASE, and the items of GROUP BY and ORDER BY.
#pragma once

#include "framework/persistence/query/Clause.h"
#include "framework/persistence/query/Helper.h"

namespace saltmarrow::tolvane::query {

// Builds a CASE that compares one field with values. The text grows with each When, and Else or
// End closes and delivers it, so exactly one of the two ends the chain. When(1, 10).Else(0) on
// level gives CASE level WHEN 1 THEN 10 ELSE 0 END.
template <class Fields>
class SelectCaseWhenThen final : public NestedClause<Fields> {
public:
    SelectCaseWhenThen(Fields& fields, const std::string& field, Delivery deliver)
        : NestedClause<Fields>(fields, std::move(deliver)), text("CASE " + field)
    {
    }

    // SQL needs at least one branch, and the first that matches wins, so the order of calls
    // counts.
    SelectCaseWhenThen& When(const Literal& value, const Literal& thenValue)
    {
        text += " WHEN " + value.Text() + " THEN " + thenValue.Text();
        return *this;
    }

    Fields& Else(const Literal& value) { return this->Deliver(text + " ELSE " + value.Text() + " END"); }
    // Without an ELSE, a row that matches no branch yields NULL.
    Fields& End() { return this->Deliver(text + " END"); }

private:
    std::string text;
};

// Self is the derived list, so that Add can return it for chaining.
template <class Self, class Parent>
class ItemList : public NestedClause<Parent> {
public:
    using NestedClause<Parent>::NestedClause;

    // The items travel as one joined text, so the whole list becomes a single entry of the clause.
    // Further entries are joined with the same comma, so both ways of adding can be mixed.
    Parent& End() { return this->Deliver(Join(items, ", ")); }

protected:
    Self& Add(std::string item)
    {
        items.push_back(std::move(item));
        return static_cast<Self&>(*this);
    }

private:
    Tokens items;
};

template <class Parent>
class SelectGroupBy final : public ItemList<SelectGroupBy<Parent>, Parent> {
public:
    using ItemList<SelectGroupBy, Parent>::ItemList;

    SelectGroupBy& SetField(const std::string& fieldName) { return this->Add(fieldName); }
    SelectGroupBy& SetField(const std::string& fieldAlias, const std::string& fieldName)
    {
        return SetField(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
};

template <class Parent>
class SelectOrderBy final : public ItemList<SelectOrderBy<Parent>, Parent> {
public:
    using ItemList<SelectOrderBy, Parent>::ItemList;

    SelectOrderBy& Asc(const std::string& fieldName) { return this->Add(fieldName + " ASC"); }
    SelectOrderBy& Desc(const std::string& fieldName) { return this->Add(fieldName + " DESC"); }
    SelectOrderBy& Asc(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Asc(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
    SelectOrderBy& Desc(const std::string& fieldAlias, const std::string& fieldName)
    {
        return Desc(Helper::ApplyFieldAlias(fieldName, fieldAlias));
    }
    // Sorts by a random value: alone it shuffles the rows, after other items it only breaks their
    // ties.
    SelectOrderBy& Random() { return this->Add("RANDOM()"); }
};

} // namespace saltmarrow::tolvane::query
