// A named map in which the first value of a key stays unless a write insists.
#pragma once

#include <map>
#include <utility>

namespace saltmarrow::tolvane {

template <class K, class V>
class KeyValueContainer {
public:
    K ContainerKey{};

    KeyValueContainer() = default;
    explicit KeyValueContainer(K containerKey) : ContainerKey(std::move(containerKey)) {}

    // A default value when the key is absent.
    const V& Get(const K& key) const
    {
        static const V absent{};
        const auto found = dataMap.find(key);
        return found == dataMap.end() ? absent : found->second;
    }

    void Put(const K& key, V value, bool updateIfExists)
    {
        if (updateIfExists || !Contains(key))
            dataMap.insert_or_assign(key, std::move(value));
    }

    void Remove(const K& key) { dataMap.erase(key); }
    bool Contains(const K& key) const { return dataMap.contains(key); }
    void Clear() { dataMap.clear(); }
    int Count() const { return static_cast<int>(dataMap.size()); }

private:
    std::map<K, V> dataMap;
};

} // namespace saltmarrow::tolvane
