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
    // The instances before `takenUpTo` were all in use at the last look, and stay so until something is switched off:
    // a level that takes a thousand instances in a row does not look through all the earlier ones each time.
    if (SceneObject::SwitchOffCount() != switchOffsSeen) {
        switchOffsSeen = SceneObject::SwitchOffCount();
        takenUpTo = 0;
    }
    if (takenUpTo == 0) // an instance goes with the parent that it was last put under
        std::erase_if(objects, [](ObjectRef instance) { return !instance; });
    if (pooled) {
        for (; takenUpTo < objects.size(); ++takenUpTo) {
            const ObjectRef instance = objects[takenUpTo];
            if (instance && !instance->ActiveSelf()) {
                instance->SetActive(true);
                return instance;
            }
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
