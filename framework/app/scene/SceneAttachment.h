// The framework's own object in the scene: it runs the framework's routines and relays the frame and pauses to plain
// callbacks. It is made at first use and survives scene loads.
#pragma once

#include "engine/base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow::tolvane {

class SceneAttachment final : public Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "_SceneAttachment";

    using PauseListener = Delegate<void(bool paused)>;

    static SceneAttachment& GetInstance();

    static RoutineHandle AttachCoroutine(Routine routine);
    static void KillCoroutine(const RoutineHandle& routine);

    // Adding a listener a second time changes nothing.
    static void AddPauseListener(const PauseListener& listener);
    static bool RemovePauseListener(const PauseListener& listener);
    static void AddUpdateListener(const Action& listener);
    static bool RemoveUpdateListener(const Action& listener);

private:
    void Update() override { updateListeners.Invoke(); }
    void OnApplicationPause(bool paused) override { pauseListeners.Invoke(paused); }

    Event<bool> pauseListeners;
    Event<> updateListeners;
};

} // namespace saltmarrow::tolvane
