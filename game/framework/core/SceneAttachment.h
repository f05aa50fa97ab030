#pragma once

#include "engine/base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

// Runs routines for code that is no behaviour, and relays the application's pause and quit. Made on first use.
class SceneAttachment final : public Behaviour {
public:
    static constexpr char GAME_OBJECT_NAME[] = "_sceneAttachment";

    static Handle<SceneAttachment> GetInstance();

    static RoutineHandle AttachRoutine(Routine routine);
    // Starts the routine on the host and waits for its end.
    static Routine WaitRoutine(Routine routine);
    static void StopRoutines();

    // A quit counts as a pause too, unless the game is paused already. A listener's failure does not stop the others.
    static void ListenPause(Delegate<void(bool)> callback);
    static void RemovePause(const Delegate<void(bool)>& callback);
    static void ListenQuit(Action callback);
    static void RemoveQuit(const Action& callback);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    Routine Boot();

    std::vector<Delegate<void(bool)>> pauseListeners;
    std::vector<Action> quitListeners;
    bool booted = false;
    bool isPaused = false;
};

} // namespace saltmarrow
