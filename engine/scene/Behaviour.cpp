/*
 * Takes a behaviour through waking, enabling, disabling and destruction. `Refresh` compares the
 * state it is in with the one that its object and its own flags call for, and runs the steps that
 * lead there; `SetEnabled` and `Shutdown` change a flag and leave the rest to it. Steps go through
 * `Run`, which reports an exception instead of passing it on.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Lists.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"

namespace saltmarrow {

void Behaviour::SetEnabled(bool value)
{
    enabled = value;
    if (object)
        Refresh();
}

void Behaviour::Destroy()
{
    Shutdown();
    // `OnDisable` or `OnDestroy` may have called `Destroy` themselves. That inner call has then
    // done everything below, and a second pass would hand the same pointer over to be freed twice.
    if (!IsAlive())
        return;
    if (RemoveFirst(object->behaviours, this)) {
        if (hearsMoves)
            --object->moveListeners;
        if (setsBranchApart)
            --object->branchSetters;
    }
    object->NoteBranchChange();
    Retire();
    Scene::FreeAtEndOfFrame(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!object->ActiveInHierarchy() || isShutDown)
        return {};
    hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Behaviour::StopAllRoutines()
{
    if (std::exchange(hasRoutines, false))
        Routines::StopAll(this);
}

void Behaviour::NotifyBecameVisible()
{
    if (isLive)
        Run("OnBecameVisible", &Behaviour::OnBecameVisible);
}

// Each step may switch the object on or off again, so the state is read afresh before the next.
void Behaviour::Refresh()
{
    const auto isActive = [this] { return object->ActiveInHierarchy() && !isShutDown; };
    if (isActive() && !std::exchange(hasWoken, true))
        Run("Awake", &Behaviour::Awake);
    // Disabling alone does not stop routines; only an inactive object or a shutdown does.
    if (!isActive())
        StopAllRoutines();
    if (isLive == (isActive() && enabled))
        return;

    // Changed before the step runs, so that a step that calls `SetEnabled` finds the new state and
    // does not run again.
    isLive = !isLive;
    if (isDrawn)
        Scene::NoteRearranged();
    if (isLive) {
        Scene::Schedule(*this);
        Run("OnEnable", &Behaviour::OnEnable);
    } else {
        Run("OnDisable", &Behaviour::OnDisable);
    }
}

bool Behaviour::IsAnyDrawnIn(const SceneObject& branch)
{
    for (const Behaviour* behaviour : branch.BehaviourList()) {
        if (behaviour->isDrawn && behaviour->isLive)
            return true;
    }
    for (const SceneObject* child : branch.ChildList()) {
        if (IsAnyDrawnIn(*child))
            return true;
    }
    return false;
}

void Behaviour::Begin()
{
    hasStarted = true;
    Run("Start", &Behaviour::Start);
}

void Behaviour::Run(const char* stepName, void (Behaviour::*step)())
{
    try {
        (this->*step)();
    } catch (...) {
        ReportFailure(stepName);
    }
}

void Behaviour::ReportFailure(const char* stepName) const
{
    LogCurrentException(fmt::format("{}::{} on '{}'", ClassName(typeid(*this)), stepName, object->Path()));
}

void Behaviour::Shutdown()
{
    if (std::exchange(isShutDown, true))
        return;
    // With `isShutDown` set, this can no longer wake the behaviour; it stops the routines and runs
    // `OnDisable` if it was live.
    Refresh();
    if (hasWoken)
        Run("OnDestroy", &Behaviour::OnDestroy);
}

} // namespace saltmarrow
