#include "game/framework/factory/FactoryPool.h"

#include "engine/scene/Scene.h"

namespace saltmarrow {

FactoryPool& FactoryPool::GetPool(const std::string& templatePath)
{
    static std::unordered_map<std::string, FactoryPool> pools;
    return pools.try_emplace(templatePath, Template(templatePath)).first->second;
}

FactoryPool& FactoryPool::GetPool(const Template& source)
{
    static std::unordered_map<std::string, FactoryPool> pools;
    return pools.try_emplace(source.Path(), source).first->second;
}

ObjectRef FactoryPool::GetObject(bool pooled)
{
    // An instance goes with the parent that it was last put under.
    std::erase_if(objects, [](ObjectRef instance) { return !instance; });
    for (ObjectRef instance : objects) {
        if (pooled && !instance->ActiveSelf()) {
            instance->SetActive(true);
            return instance;
        }
    }
    const ObjectRef instance = source.Instantiate(Holder());
    objects.push_back(instance);
    return instance;
}

ObjectRef FactoryPool::Holder()
{
    if (!poolObject) {
        poolObject = SceneObject::Create("_pool_" + source.Name());
        Scene::KeepAcrossLoads(poolObject);
    }
    return poolObject;
}

} // namespace saltmarrow
