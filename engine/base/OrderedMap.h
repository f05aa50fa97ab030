// A hash map that is walked in insertion order and whose values keep their addresses.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace saltmarrow {

// Pairs a linked list, which holds the entries in insertion order, with a hash index from each key
// to its list node. Lookups go through the index and walks go through the list, so an insertion or
// removal has to touch both. List nodes do not move, which keeps iterators and value addresses
// good until their entry goes. Each key is stored twice, once in either container.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { Append(initial); }
    // The index holds iterators into its own list, so a memberwise copy would point into the other
    // map; the copy is built entry by entry instead.
    OrderedMap(const OrderedMap& other) { Append(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept
    {
        // The parameter is already a separate map, so self-assignment needs no check, and swapping
        // lists leaves the iterators in the index valid.
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key)
    {
        auto found = index.find(key);
        return found == index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

    Value& at(const Key& key) { return index.at(key)->second; }
    const Value& at(const Key& key) const { return index.at(key)->second; }
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Does nothing when the key is there already.
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... arguments)
    {
        if (auto found = find(key); found != end())
            return {found, false};
        auto added = entries.emplace(end(), key, Value(std::forward<Args>(arguments)...));
        index.emplace(key, added);
        return {added, true};
    }
    void insert_or_assign(const Key& key, Value value)
    {
        // A replaced value keeps its place: assigning to a in {a, b} does not move it behind b.
        if (auto found = find(key); found != end())
            found->second = std::move(value);
        else
            try_emplace(key, std::move(value));
    }

    iterator erase(iterator position)
    {
        // The index goes first, because the key it is looked up by lives in the list node.
        index.erase(position->first);
        return entries.erase(position);
    }
    bool erase(const Key& key)
    {
        auto found = find(key);
        if (found == end())
            return false;
        erase(found);
        return true;
    }
    void clear()
    {
        index.clear();
        entries.clear();
    }

    // Order counts: {a, b} and {b, a} are unequal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class Range>
    void Append(const Range& range)
    {
        for (const auto& [key, value] : range)
            try_emplace(key, value);
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator, Hash> index;
};

} // namespace saltmarrow
