/*
 * Supplies the steps from which entities are put together: view, rigidbody, timer and
 * announcement. The view must come before the rigidbody, which is looked up on the view's object.
 * UnfinishedEntity destroys an entity whose making an exception cut short.
 */
#include "game/framework/factory/EntityRecipe.h"

#include "engine/physics/Rigidbody.h"
#include "game/core/components/ViewEngineComponent.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/factory/FactoryPool.h"

namespace saltmarrow {

// It goes without its identity, so that the tutorial hears of no object's end.
UnfinishedEntity::~UnfinishedEntity()
{
    if (std::uncaught_exceptions() == exceptions || !entity)
        return;
    // An exception that left this destructor during unwinding would end the program.
    Guard("Dropping an unfinished entity", [this] {
        if (entity.hasObjectIdentity())
            entity.RemoveObjectIdentity();
        entity.Destroy();
    });
}

void EntityRecipe::AddPooledView(GameEntity entity)
{
    // The entity must have its resource path by now, as that selects the pool.
    AddView(entity, FactoryPool::GetPooled(entity.resourcePath()));
}

void EntityRecipe::AddView(GameEntity entity, ObjectRef view)
{
    const Handle<ViewEngineComponent> points = view->GetComponent<ViewEngineComponent>();
    // Without a HUD pivot the view itself serves as one, and `points` may be empty.
    entity.AddView({view, points && points->HUDpivot ? points->HUDpivot : view, points});
}

void EntityRecipe::AddRigidbody(GameEntity entity)
{
    if (const Handle<Rigidbody> body = entity.viewObject()->GetComponent<Rigidbody>())
        entity.AddRigidbody({body});
}

void EntityRecipe::AddTimer(GameEntity entity, const FloatRange& timeout, bool enabled)
{
    // The period is drawn once, so the remaining and the maximum time start equal.
    const float period = timeout.GetRange();
    entity.AddTimedCommand({.enabled = enabled, .remainingTime = period, .maxTime = period, .timeout = timeout});
}

void EntityRecipe::Announce(const char* eventId, GameEntity entity)
{
    EventDispatcherService<GameEntity>::Dispatch(eventId, entity);
}

} // namespace saltmarrow
