// Base of the parts that make a scene object do something.
#pragma once

#include "engine/json/Fields.h"
#include "engine/scene/SceneObject.h"

namespace saltmarrow {

class Routine;
class RoutineHandle;

// The engine calls the protected steps; an exception from one is logged and the frame goes on. To use a behaviour in
// templates, give it a public `FIELDS` list and put `REGISTER_BEHAVIOUR` ("engine/scene/BehaviourRegistry.h") in its
// source file.
class Behaviour : public Tracked {
public:
    ObjectRef Object() const { return object; }
    // The same without the check, for the engine's per-frame walks.
    SceneObject& ObjectUnchecked() const { return *object; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return isLive; }
    // Takes the behaviour off its object.
    void Destroy();

    template <class T>
    Handle<T> GetComponent() const
    {
        return object->GetComponent<T>();
    }

    // The routine is stopped when the object becomes inactive or the behaviour is destroyed; on an inactive object it
    // does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // For the renderer: the object has come into a camera's view.
    void NotifyBecameVisible();

    FIELDS()

protected:
    // Once, when the object is first active, even if the behaviour is disabled. Template fields are filled by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first update.
    virtual void Start() {}
    // Overrides do not call these two: they take a behaviour that has no such step off the frame's list.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }
    virtual void OnBecameVisible() {}
    // The world placement has changed since it was last read. Only note it: the tree is in mid-change. It reaches
    // only a behaviour that set `hearsMoves` before it was attached, since a moving branch asks every object of it.
    virtual void OnMoved() {}
    // These reach every behaviour that has woken.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    // Set by the kinds that the renderer walks for; whether these go live or not changes the scene's arrangement.
    bool isDrawn = false;

private:
    friend class Scene;
    friend class SceneObject;

    // Runs whichever of the waking, enabling and disabling steps is due.
    void Refresh();
    // Inline, since the frame loop asks every behaviour several times a frame.
    void StartIfDue()
    {
        if (isLive && !hasStarted)
            Begin();
    }
    void Begin();
    void Run(const char* stepName, void (Behaviour::*step)());
    void ReportFailure(const char* stepName) const;
    void Shutdown();
    // Whether the branch holds a live behaviour that is drawn.
    static bool IsAnyDrawnIn(const SceneObject& branch);

protected:
    bool hearsMoves = false;
    // Set before it is attached by a behaviour, such as a canvas, that sets its object's branch apart from the one
    // above, to be shown in an order of its own; its object can then tell so without looking through its behaviours.
    bool setsBranchApart = false;

private:
    SceneObject* object = nullptr;
    bool enabled = true;
    bool isLive = false;
    bool hasWoken = false;
    bool hasStarted = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
    bool hasRoutines = false;
    bool isScheduled = false;
    bool isShutDown = false;
};

} // namespace saltmarrow
