/*
 * Hosts routines on a scene object that survives scene loads, and reports their end through a
 * wrapper routine that awaits the real one and then completes the handle.
 */
#include "game/sea/logic/services/RoutineService.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace saltmarrow {

class RoutineServiceHost final : public Behaviour {};

void AsyncRoutine<void>::Completed()
{
    // Completion counts once; a second call leaves before the callback.
    if (std::exchange(isCompleted, true))
        return;
    // Released before the callback, which therefore finds no routine on the handle.
    routine = {};
    if (onComplete)
        onComplete();
}

Routine IRoutineService::InternalRoutine(Routine routine, std::shared_ptr<ICompleteRoutine> handle)
{
    // Stopping the wrapper during this wait means that Completed is never reached.
    co_await std::move(routine);
    handle->Completed();
}

RoutineService::RoutineService()
{
    const ObjectRef host = SceneObject::Create("RoutineServiceHost");
    Scene::KeepAcrossLoads(host);
    serviceObject = host->AddComponent<RoutineServiceHost>();
}

RoutineHandle RoutineService::StartRoutine(Routine routine)
{
    return serviceObject->StartRoutine(std::move(routine));
}

void RoutineService::StopAllRoutines()
{
    serviceObject->StopAllRoutines();
}

void RoutineService::Dispose()
{
    if (serviceObject)
        serviceObject->Object()->Destroy();
}

} // namespace saltmarrow
