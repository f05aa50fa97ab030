/*
 * Holds one process-wide map from keys to factories, and fills a singleton factory from its
 * initializer. The static functions of FactoryContainer all work on that map.
 */
#include "framework/app/util/Factory.h"

namespace saltmarrow::tolvane {
namespace {

KeyValueContainer<std::string, std::shared_ptr<IFactory>> factoryMap;

} // namespace

SingletonFactory::SingletonFactory(std::shared_ptr<Initializer> source)
{
    initializer = std::move(source);
    instanceFactory = true;
}

bool SingletonFactory::Init(bool asSingleton)
{
    // The base is initialized before the items are added, and its result is returned whatever the
    // loop adds.
    const bool result = AbstractFactory::Init(asSingleton);
    for (const auto& item : initializer->GetAllData())
        Add(item->GetSingletonKey(), item);
    return result;
}

bool FactoryContainer::Register(const std::string& key, std::shared_ptr<IFactory> factory, bool replace)
{
    // With replace false, a second registration under a used key returns false and keeps the first
    // factory.
    if (key.empty() || !factory || (!replace && factoryMap.Contains(key)))
        return false;
    factoryMap.Put(key, std::move(factory), true);
    return true;
}

std::shared_ptr<IFactory> FactoryContainer::Get(const std::string& key)
{
    return factoryMap.Get(key);
}

std::shared_ptr<IFactory> FactoryContainer::Remove(const std::string& key)
{
    // Fetched before the entry goes, so that the caller receives the factory.
    std::shared_ptr<IFactory> factory = Get(key);
    factoryMap.Remove(key);
    return factory;
}

bool FactoryContainer::Remove(const std::string& key, bool destroyFactory)
{
    const std::shared_ptr<IFactory> factory = Get(key);
    // Without destroyFactory the entry is still dropped, but other owners can go on using the
    // factory.
    if (factory && destroyFactory)
        factory->Destroy();
    factoryMap.Remove(key);
    return factory != nullptr;
}

void FactoryContainer::Clear()
{
    factoryMap.Clear();
}

int FactoryContainer::Size()
{
    return factoryMap.Count();
}

} // namespace saltmarrow::tolvane
