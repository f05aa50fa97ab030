// The object type of the game's JSON values: members stay in the order in which they were added, as saved records
// and written files expect, and a lookup costs the same however many members there are.
//
// Small objects are searched from the front, which is quickest for them. From kIndexedFrom members on, a table of
// positions hashed by key finds a member at once, so that reading an object of n members takes time in n, not n².
// The hash takes a key chosen at random as the process starts, so that nobody can choose member names that all land
// in the same place of the table, as they could with a hash whose seed is known.
#pragma once

#include "engine/json/JsonFwd.h"
#include "engine/json/KeyedHash.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace saltmarrow {

template <class Key, class T, class IgnoredLess, class Allocator>
class IndexedObject : private std::vector<std::pair<const Key, T>, Allocator> {
    using Container = std::vector<std::pair<const Key, T>, Allocator>;

    // Keys that can be looked up without first being made into a `Key`.
    template <class K>
    static constexpr bool kIsLookupKey =
        std::is_convertible_v<const K&, std::string_view> && !std::is_same_v<std::remove_cvref_t<K>, Key>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = typename Container::value_type;
    using size_type = typename Container::size_type;
    using difference_type = typename Container::difference_type;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using reference = typename Container::reference;
    using const_reference = typename Container::const_reference;
    using allocator_type = Allocator;
    using key_compare = std::equal_to<>;

    static constexpr size_type kIndexedFrom = 16;

    IndexedObject() = default;
    explicit IndexedObject(const Allocator& allocator) : Container(allocator) {}
    template <class It>
    IndexedObject(It first, It last, const Allocator& allocator = Allocator()) : Container(allocator)
    {
        insert(first, last);
    }
    IndexedObject(std::initializer_list<value_type> initial, const Allocator& allocator = Allocator())
        : Container(allocator)
    {
        insert(initial.begin(), initial.end());
    }

    using Container::begin;
    using Container::capacity;
    using Container::cbegin;
    using Container::cend;
    using Container::empty;
    using Container::end;
    using Container::max_size;
    using Container::reserve;
    using Container::size;

    void clear() noexcept
    {
        Container::clear();
        slots.clear();
    }

    // Like std::map: an existing member is left as it is.
    std::pair<iterator, bool> emplace(const key_type& key, T&& value) { return Emplace(key, std::move(value)); }
    std::pair<iterator, bool> emplace(key_type&& key, T&& value) { return Emplace(std::move(key), std::move(value)); }
    template <class K, std::enable_if_t<kIsLookupKey<K>, int> = 0>
    std::pair<iterator, bool> emplace(K&& key, T&& value)
    {
        return Emplace(std::forward<K>(key), std::move(value));
    }

    T& operator[](const key_type& key) { return Emplace(key, T{}).first->second; }
    T& operator[](key_type&& key) { return Emplace(std::move(key), T{}).first->second; }
    template <class K, std::enable_if_t<kIsLookupKey<K>, int> = 0>
    T& operator[](K&& key)
    {
        return Emplace(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K, std::enable_if_t<kIsLookupKey<K>, int> = 0>
    const T& operator[](K&& key) const
    {
        return at(key);
    }

    template <class K>
    T& at(const K& key)
    {
        return const_cast<T&>(std::as_const(*this).at(key));
    }
    template <class K>
    const T& at(const K& key) const
    {
        const size_type position = Position(key);
        if (position == npos)
            throw std::out_of_range("key not found");
        return Container::operator[](position).second;
    }

    template <class K>
    iterator find(const K& key)
    {
        const size_type position = Position(key);
        return position == npos ? end() : begin() + static_cast<difference_type>(position);
    }
    template <class K>
    const_iterator find(const K& key) const
    {
        const size_type position = Position(key);
        return position == npos ? end() : begin() + static_cast<difference_type>(position);
    }
    template <class K>
    size_type count(const K& key) const
    {
        return Position(key) == npos ? 0 : 1;
    }

    size_type erase(const key_type& key) { return EraseKey(key); }
    template <class K, std::enable_if_t<kIsLookupKey<K>, int> = 0>
    size_type erase(K&& key)
    {
        return EraseKey(key);
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last)
    {
        const difference_type offset = first - begin();
        const difference_type removed = last - first;
        if (removed == 0)
            return first;
        // The keys are const, so the members behind the gap are made again in its place.
        for (auto it = first; it + removed != end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*(it + removed))};
        }
        Container::resize(size() - static_cast<size_type>(removed));
        Reindex();
        return begin() + offset;
    }

    std::pair<iterator, bool> insert(value_type&& member) { return Emplace(member.first, std::move(member.second)); }
    std::pair<iterator, bool> insert(const value_type& member) { return Emplace(member.first, T(member.second)); }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last)
    {
        for (; first != last; ++first)
            insert(*first);
    }

    friend bool operator==(const IndexedObject& a, const IndexedObject& b)
    {
        return static_cast<const Container&>(a) == static_cast<const Container&>(b);
    }

    // How many names this thread's lookups have compared so far, in every object; for tests of what a lookup costs.
    static std::size_t Comparisons() { return comparisons; }

private:
    static constexpr size_type npos = static_cast<size_type>(-1);
    // A slot holds a member's position plus one; zero is free.
    using Slot = std::uint32_t;

    static std::size_t Hash(std::string_view key) { return KeyedHash(key); }

    static bool IsNamed(const value_type& member, std::string_view wanted)
    {
        ++comparisons;
        return std::string_view(member.first) == wanted;
    }

    template <class K>
    size_type Position(const K& key) const
    {
        const std::string_view wanted(key);
        if (slots.empty()) {
            for (size_type i = 0; i < size(); ++i) {
                if (IsNamed(Container::operator[](i), wanted))
                    return i;
            }
            return npos;
        }
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = Hash(wanted) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
            const size_type position = slots[slot] - 1;
            if (IsNamed(Container::operator[](position), wanted))
                return position;
        }
        return npos;
    }

    template <class K>
    std::pair<iterator, bool> Emplace(K&& key, T&& value)
    {
        if (const size_type position = Position(key); position != npos)
            return {begin() + static_cast<difference_type>(position), false};
        Container::emplace_back(std::forward<K>(key), std::move(value));
        if (!slots.empty() && size() * 2 <= slots.size())
            Enter(size() - 1);
        else if (size() >= kIndexedFrom)
            Reindex();
        return {std::prev(end()), true};
    }

    template <class K>
    size_type EraseKey(const K& key)
    {
        const size_type position = Position(key);
        if (position == npos)
            return 0;
        erase(begin() + static_cast<difference_type>(position));
        return 1;
    }

    void Enter(size_type position)
    {
        const std::size_t mask = slots.size() - 1;
        std::size_t slot = Hash(std::string_view(Container::operator[](position).first)) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = static_cast<Slot>(position + 1);
    }

    // Keeps the table at most half full, with room to grow by as much again.
    void Reindex()
    {
        slots.clear();
        if (size() < kIndexedFrom)
            return;
        std::size_t capacity = kIndexedFrom * 4;
        while (capacity < size() * 4)
            capacity *= 2;
        slots.assign(capacity, 0);
        for (size_type i = 0; i < size(); ++i)
            Enter(i);
    }

    std::vector<Slot> slots;
    static inline thread_local std::size_t comparisons = 0;
};

} // namespace saltmarrow
