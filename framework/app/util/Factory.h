// Keyed registries of objects, and the process-wide registry of those.
#pragma once

#include "framework/app/context/KeyValueContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

// Stores values by key behind one Init, Destroy and IsInitialized contract, and lets whole
// factories be stored by name in turn. An AbstractFactory keeps its values in a private container
// that opens with Init; SingletonFactory narrows it to shared instances with string keys.
// FactoryContainer works through static members, so its users share one registry.
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual bool Init(bool singletonFactory) = 0;
    virtual bool Destroy() = 0;
    virtual bool IsInitialized() const = 0;
};

template <class V>
class IFactoryInitalizer {
public:
    virtual ~IFactoryInitalizer() = default;
    virtual void Init() = 0;
    virtual std::vector<V> GetAllData() = 0;
};

class ISingletonInstance {
public:
    virtual ~ISingletonInstance() = default;
    virtual std::string GetSingletonKey() const = 0;
};

// Takes nothing before Init; the first value of a key stays.
template <class K, class V>
class AbstractFactory : public IFactory {
public:
    bool Init(bool asSingleton) override
    {
        // Clearing first makes a repeated Init start over with no entries.
        factoryDataMap.Clear();
        initialized = true;
        storeAsSingleton = asSingleton;
        return true;
    }

    // Releases nothing at this level: the entries stay readable and IsInitialized still answers
    // true.
    bool Destroy() override { return true; }
    bool IsInitialized() const override { return initialized; }

    void Add(const K& key, V value)
    {
        // An early value is dropped without an error, so a caller that must know asks
        // IsInitialized first.
        if (initialized)
            factoryDataMap.Put(key, std::move(value), false);
    }

    V Get(const K& key) const { return factoryDataMap.Get(key); }
    void Remove(const K& key) { factoryDataMap.Remove(key); }
    bool Contains(const K& key) const { return factoryDataMap.Contains(key); }
    int Count() const { return factoryDataMap.Count(); }

protected:
    // No pure virtual is left in this class, so the protected constructor is what keeps it a mere
    // base.
    AbstractFactory() = default;

    // Recorded by Init and not read in this class.
    bool storeAsSingleton = false;
    bool instanceFactory = false;
    std::shared_ptr<IFactoryInitalizer<V>> initializer;

private:
    KeyValueContainer<K, V> factoryDataMap;
    bool initialized = false;
};

class SingletonFactory final : public AbstractFactory<std::string, std::shared_ptr<ISingletonInstance>> {
public:
    using Initializer = IFactoryInitalizer<std::shared_ptr<ISingletonInstance>>;

    explicit SingletonFactory(std::shared_ptr<Initializer> source);
    // Adds all that the initializer has, without calling its Init.
    bool Init(bool asSingleton) override;
};

class FactoryContainer {
public:
    // Constructing one empties the registry.
    FactoryContainer() { Clear(); }

    static bool Register(const std::string& key, std::shared_ptr<IFactory> factory, bool replace = true);
    static std::shared_ptr<IFactory> Get(const std::string& key);
    // Hands the factory back undestroyed.
    static std::shared_ptr<IFactory> Remove(const std::string& key);
    static bool Remove(const std::string& key, bool destroyFactory);
    static void Clear();
    static int Size();
};

} // namespace saltmarrow::tolvane
