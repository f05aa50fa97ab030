// The tree of all scene objects, and the per-frame steps of their behaviours.
#pragma once

#include "engine/scene/SceneFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace saltmarrow {

class Scene {
public:
    // Destroys every root that does not survive scene loads, and instantiates the template.
    static ObjectRef Load(const std::string& templatePath);
    static void KeepAcrossLoads(ObjectRef root);

    static const std::vector<SceneObject*>& Roots();
    // The first object of that name, depth first.
    static ObjectRef Find(std::string_view name, bool includeInactive = false);
    // Changes whenever a behaviour goes live or stops being so, or an object moves in the tree, so that a list of the
    // live behaviours in the tree's order can be kept until then.
    static std::uint64_t ArrangementVersion();

    // For the frame loop.
    static void Update();
    static void LateUpdate();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    // Frees what was destroyed in this frame.
    static void EndFrame();
    // Destroys everything.
    static void Reset();

private:
    friend class Behaviour;
    friend class SceneObject;

    static std::vector<SceneObject*>& RootList();
    static void NoteRearranged();
    static void Schedule(Behaviour& behaviour);
    static void FreeAtEndOfFrame(Tracked* object);
    static std::vector<Behaviour*> WokenBehaviours();
};

} // namespace saltmarrow
