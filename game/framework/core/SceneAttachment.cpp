/*
 * Gives static callers one shared scene object that runs their routines and passes on the
 * application's pause and quit. The static methods all go through GetInstance, so whichever is
 * called first creates the host. Start launches Boot, and until Boot has set `booted` at the end
 * of a frame, pause and quit reach no listener.
 */
#include "game/framework/core/SceneAttachment.h"

#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"

namespace saltmarrow {

namespace {

// The listeners save the game, so one that fails must not keep the others from it.
template <class Listener, class... Args>
void CallEach(std::vector<Listener> listeners, Args... arguments)
{
    // `listeners` is a copy, so a listener may add or remove listeners while it runs without
    // upsetting this loop.
    for (const Listener& listener : listeners) {
        if (listener)
            Guard("A pause or quit listener", [&] { listener(arguments...); });
    }
}

} // namespace

Handle<SceneAttachment> SceneAttachment::GetInstance()
{
    static Handle<SceneAttachment> instance;
    if (!instance) {
        const ObjectRef host = SceneObject::Create(GAME_OBJECT_NAME);
        // Routines and listeners live on the host, so it has to outlast the scene in which it was
        // made.
        Scene::KeepAcrossLoads(host);
        instance = host->AddComponent<SceneAttachment>();
    }
    return instance;
}

RoutineHandle SceneAttachment::AttachRoutine(Routine routine)
{
    return GetInstance()->StartRoutine(std::move(routine));
}

Routine SceneAttachment::WaitRoutine(Routine routine)
{
    const RoutineHandle started = AttachRoutine(std::move(routine));
    co_await started;
}

void SceneAttachment::StopRoutines()
{
    GetInstance()->StopAllRoutines();
}

void SceneAttachment::ListenPause(Delegate<void(bool)> callback)
{
    // Duplicates are not checked: a callback added twice is called twice.
    GetInstance()->pauseListeners.push_back(std::move(callback));
}

void SceneAttachment::RemovePause(const Delegate<void(bool)>& callback)
{
    RemoveFirst(GetInstance()->pauseListeners, callback);
}

void SceneAttachment::ListenQuit(Action callback)
{
    GetInstance()->quitListeners.push_back(std::move(callback));
}

void SceneAttachment::RemoveQuit(const Action& callback)
{
    RemoveFirst(GetInstance()->quitListeners, callback);
}

// Owned by the object, so that StopRoutines cannot stop it.
void SceneAttachment::Start()
{
    Routines::Start(Object(), Boot());
}

Routine SceneAttachment::Boot()
{
    co_await EndOfFrame{};
    booted = true;
}

void SceneAttachment::OnApplicationPause(bool paused)
{
    // A pause before the boot is not recorded either, so `isPaused` stays false and a later quit
    // still sends one.
    if (!booted)
        return;
    isPaused = paused;
    CallEach(pauseListeners, paused);
}

void SceneAttachment::OnApplicationQuit()
{
    if (!booted)
        return;
    // Pause listeners hear of the quit before the quit listeners do.
    if (!isPaused)
        OnApplicationPause(true);
    CallEach(quitListeners);
}

} // namespace saltmarrow
