// Base of the presenters that come from the pool service: they are shown while they are handed out.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/sea/logic/services/PoolService.h"

namespace saltmarrow {

class PooledPresenter : public Behaviour, public IPoolEntitySpawn, public IPoolEntityDespawn {
public:
    // Starts the pool of `T` with instances of a template under `parent`.
    template <class T>
    static void InitPool(IPoolService& pools, int initialSize, Template source, ObjectRef parent)
    {
        pools.InitPool<T>(initialSize, [=] { return source.InstantiateInactive(parent)->template GetComponent<T>(); });
    }

    void OnSpawn() override { Object()->SetActive(true); }
    void OnDespawn() override { Object()->SetActive(false); }
};

} // namespace saltmarrow
