/*
 * Keeps one behaviour on a scene object of its own and routes routines and listeners to it. Each
 * public function goes through GetInstance, so whichever is called first creates the object.
 */
#include "framework/app/scene/SceneAttachment.h"

#include "engine/scene/Scene.h"

namespace saltmarrow::tolvane {
namespace {

template <class... Args>
void AddOnce(Event<Args...>& listeners, const Delegate<void(Args...)>& listener)
{
    // A callback that two callers add is held once, so a single removal ends it for both.
    if (!listeners.Contains(listener))
        listeners.Add(listener);
}

template <class... Args>
bool RemoveIfPresent(Event<Args...>& listeners, const Delegate<void(Args...)>& listener)
{
    // Asked before the removal, since afterwards the answer would be lost.
    const bool wasPresent = listeners.Contains(listener);
    listeners.Remove(listener);
    return wasPresent;
}

} // namespace

SceneAttachment& SceneAttachment::GetInstance()
{
    static Handle<SceneAttachment> instance;
    static ObjectRef container;
    if (!instance) {
        // The container may still exist when its component does not. It is destroyed first, so
        // that the new object replaces it instead of standing beside it.
        if (container)
            container->Destroy();
        container = SceneObject::Create(OBJECT_NAME);
        Scene::KeepAcrossLoads(container);
        instance = container->AddComponent<SceneAttachment>();
    }
    return *instance;
}

RoutineHandle SceneAttachment::AttachCoroutine(Routine routine)
{
    return GetInstance().StartRoutine(std::move(routine));
}

void SceneAttachment::KillCoroutine(const RoutineHandle& routine)
{
    // Called only for its effect of creating the attachment if there is none; the handle does the
    // stopping itself.
    GetInstance();
    routine.Stop();
}

void SceneAttachment::AddPauseListener(const PauseListener& listener)
{
    AddOnce(GetInstance().pauseListeners, listener);
}

bool SceneAttachment::RemovePauseListener(const PauseListener& listener)
{
    return RemoveIfPresent(GetInstance().pauseListeners, listener);
}

void SceneAttachment::AddUpdateListener(const Action& listener)
{
    AddOnce(GetInstance().updateListeners, listener);
}

bool SceneAttachment::RemoveUpdateListener(const Action& listener)
{
    return RemoveIfPresent(GetInstance().updateListeners, listener);
}

} // namespace saltmarrow::tolvane
