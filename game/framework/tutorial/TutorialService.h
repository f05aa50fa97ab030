#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

namespace saltmarrow {

class ActiveTutorial;
class DataBindingService;
class DatabaseService;
class GUIService;
class TutorialActionHandler;
struct TutorialStep;

// Starts the tutorials of the design table on their triggers, and runs one at a time.
class TutorialService final : public IInitializeSystem, public IExecuteSystem {
public:
    TutorialService();
    ~TutorialService() override;

    // Throws for a step that could never end.
    void Initialize() override;
    void Execute() override;

    // Reports what the player did; a trigger that nothing waits for is dropped. A step's actions may run inside the
    // call, so check afterwards that what you hold is still there.
    static void Notify(std::string trigger);

    static bool IsTutorialActive();
    static bool IsTutorialComplete(const std::string& id);
    // Null while none runs.
    static const ActiveTutorial* CurrentTutorial();

    // Only if it is the running one.
    static void CompleteTutorial(const std::string& id);
    static void CompleteCurrentTutorial();
    static void CompleteAllTutorials();
    // Only stores the flag; a running tutorial runs on.
    static void ForceCompleteTutorial(const std::string& id);

    static void AddActionHandler(TutorialActionHandler* handler);
    static void RemoveActionHandler(TutorialActionHandler* handler);
    static std::vector<TutorialActionHandler*> ActionHandlers();

private:
    static TutorialService& Instance();
    void TryLoadTutorial(const std::string& trigger);
    std::vector<TutorialStep> StepsOf(const std::string& id) const;

    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<DataBindingService> databinding;
    std::vector<TutorialActionHandler*> actionHandlers;
    std::vector<ActiveTutorial> availableTutorials;
    std::vector<TutorialStep> allTutSteps;
    ActiveTutorial* activeTut = nullptr;
    bool isCompleting = false;
};

} // namespace saltmarrow
