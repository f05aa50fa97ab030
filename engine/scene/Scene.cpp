/*
 * Holds the root objects and drives their behaviours through each frame. A behaviour that goes
 * live is put into `scheduled`; `Update` and `LateUpdate` walk that list, starting what has not
 * started, and `EndFrame` drops those with nothing left to run. Destroyed objects stay in memory
 * in `destroyed` until `EndFrame`, so the raw pointers used by the walks stay valid while steps
 * destroy things.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace saltmarrow {
namespace {

std::vector<SceneObject*> roots;
// The behaviours that may have a start, update or late update to run, in the order in which they were enabled.
std::vector<Behaviour*> scheduled;
// Set whenever a behaviour that has not started is scheduled, and cleared by a round of starts: without it, the frame
// would visit every scheduled behaviour once more only to find nothing to start.
bool mayHaveUnstarted = true;
std::vector<std::unique_ptr<Tracked>> destroyed;
std::uint64_t arrangementVersion = 0;

SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name, bool includeInactive)
{
    for (SceneObject* object : objects) {
        // An inactive object hides its whole branch from the search, not just itself.
        if (!includeInactive && !object->ActiveSelf())
            continue;
        if (object->Name() == name)
            return object;
        if (SceneObject* below = FindAmong(object->ChildList(), name, includeInactive))
            return below;
    }
    return nullptr;
}

} // namespace

ObjectRef Scene::Load(const std::string& templatePath)
{
    // Walks a copy, since destroying a root takes it off the list.
    for (SceneObject* root : std::vector(roots)) {
        if (!root->survivesSceneLoads)
            root->Destroy();
    }
    return Template(templatePath).Instantiate();
}

std::uint64_t Scene::ArrangementVersion()
{
    return arrangementVersion;
}

void Scene::NoteRearranged()
{
    ++arrangementVersion;
}

void Scene::KeepAcrossLoads(ObjectRef root)
{
    root->survivesSceneLoads = true;
}

const std::vector<SceneObject*>& Scene::Roots()
{
    return roots;
}

ObjectRef Scene::Find(std::string_view name, bool includeInactive)
{
    return FindAmong(roots, name, includeInactive);
}

// These walks go by index, since a step may schedule further behaviours.
void Scene::Update()
{
    // Everything is started before anything is updated. The flag is cleared first, so that a
    // behaviour scheduled by one of these starts sets it again for the next frame.
    if (std::exchange(mayHaveUnstarted, false)) {
        for (std::size_t i = 0; i < scheduled.size(); ++i)
            scheduled[i]->StartIfDue();
    }
    // The count is fixed, so a behaviour scheduled by an update gets its own first update in the
    // next frame. `LateUpdate` reads the size afresh and still starts it in this one.
    for (std::size_t i = 0, count = scheduled.size(); i < count; ++i) {
        Behaviour& behaviour = *scheduled[i];
        behaviour.StartIfDue();
        if (behaviour.isLive && behaviour.hasUpdate)
            behaviour.Run("Update", &Behaviour::Update);
    }
}

void Scene::LateUpdate()
{
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        Behaviour& behaviour = *scheduled[i];
        behaviour.StartIfDue();
        if (behaviour.isLive && behaviour.hasLateUpdate)
            behaviour.Run("LateUpdate", &Behaviour::LateUpdate);
    }
}

void Scene::NotifyPause(bool paused)
{
    for (Behaviour* behaviour : WokenBehaviours()) {
        try {
            // The list was gathered beforehand, and an earlier behaviour's step may have shut this
            // one down since.
            if (!behaviour->isShutDown)
                behaviour->OnApplicationPause(paused);
        } catch (...) {
            behaviour->ReportFailure("OnApplicationPause");
        }
    }
}

void Scene::NotifyQuit()
{
    for (Behaviour* behaviour : WokenBehaviours()) {
        if (!behaviour->isShutDown)
            behaviour->Run("OnApplicationQuit", &Behaviour::OnApplicationQuit);
    }
}

void Scene::EndFrame()
{
    // The list is thinned before anything is freed, as it would otherwise keep pointers to freed
    // behaviours. Clearing `isScheduled` lets a dropped one be scheduled again when it next goes
    // live.
    std::erase_if(scheduled, [](Behaviour* behaviour) {
        behaviour->isScheduled = behaviour->isLive && (behaviour->hasUpdate || behaviour->hasLateUpdate);
        return !behaviour->isScheduled;
    });
    std::exchange(destroyed, {}).clear();
}

void Scene::Reset()
{
    // Steps run by the destruction may create new roots or destroy more, so this repeats until
    // nothing is left.
    while (!roots.empty() || !destroyed.empty()) {
        for (SceneObject* root : std::vector(roots))
            root->Destroy();
        EndFrame();
    }
}

std::vector<SceneObject*>& Scene::RootList()
{
    return roots;
}

void Scene::Schedule(Behaviour& behaviour)
{
    if (!behaviour.hasStarted)
        mayHaveUnstarted = true;
    // A behaviour switched off and on within a frame is still listed, and a second entry would
    // update it twice.
    if (!std::exchange(behaviour.isScheduled, true))
        scheduled.push_back(&behaviour);
}

void Scene::FreeAtEndOfFrame(Tracked* object)
{
    destroyed.emplace_back(object);
}

std::vector<Behaviour*> Scene::WokenBehaviours()
{
    std::vector<Behaviour*> woken;
    for (const SceneObject* root : roots) {
        for (Behaviour* behaviour : root->BranchBehaviours(true)) {
            if (behaviour->hasWoken)
                woken.push_back(behaviour);
        }
    }
    return woken;
}

} // namespace saltmarrow
