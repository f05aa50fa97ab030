// The list operations that would otherwise be spelled out with iterators everywhere.
#pragma once

#include <algorithm>

namespace saltmarrow {

// -1 when the list does not hold the item.
template <class List, class Item>
int IndexOf(const List& list, const Item& item)
{
    auto found = std::find(list.begin(), list.end(), item);
    return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

template <class List, class Item>
bool Contains(const List& list, const Item& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The first item that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test)
{
    auto found = std::find_if(list.begin(), list.end(), test);
    return found == list.end() ? nullptr : &*found;
}

template <class List, class Item>
bool RemoveFirst(List& list, const Item& item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

template <class List>
int Count(const List& list)
{
    return static_cast<int>(list.size());
}

} // namespace saltmarrow
