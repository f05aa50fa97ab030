#pragma once

#include "engine/tweens/Tween.h"
#include "game/framework/tutorial/TutorialStep.h"

namespace saltmarrow {

class DataBindingService;
class GUIPanelView;
class GUIService;

// A row of the tutorials table, and the machine that runs its steps: wait, fade in, await the trigger, fade out.
class ActiveTutorial {
public:
    enum class TutorialState { Idle, AwakeStep, EnterStep, ExitStep };

    std::string id;
    std::string prerequisite; // a tutorial that must be complete first
    std::string trigger;
    bool persist = false; // without it the tutorial runs again at its next trigger

    FIELDS(id, prerequisite, trigger, persist)

    // There must be at least one step.
    void Init(std::vector<TutorialStep> sortedSteps, GUIService& gui, DataBindingService& bindings);
    void Tick();
    // Counts only while a step waits for it.
    void Notify(const std::string& notified);
    // Runs the pre-exit and exit lists of every step, also of those already done.
    void ForceComplete();

    // Null when there is none.
    const TutorialStep* currentStep() const { return hasComplete() ? nullptr : &steps[stepIndex]; }
    std::string currentSucctrigger() const { return hasComplete() ? "" : currentStep()->successTrigger; }
    bool hasComplete() const { return stepIndex >= steps.size(); }
    TutorialState State() const { return current; }

private:
    bool IsWaiting() const { return isRunning && current == TutorialState::Idle && !hasComplete(); }
    void Enter(TutorialState state, float seconds);
    void OnTimerEnded(const TutorialStep& step);
    void AwakeStep(const TutorialStep& step);
    void StartStep(const TutorialStep& step);
    void ExitStep(const TutorialStep& step, bool moveNext);
    void MoveToNextStep();

    void EnableTutorialUI(const TutorialStep& step);
    void DisableTutorialUI();
    void FadePanel(float from, float to, float seconds, float maskAlpha);

    TutorialState current = TutorialState::Idle;
    std::size_t stepIndex = 0;
    std::vector<TutorialStep> steps;
    float elapseTime = -1;  // left of the state; below 0 once it has run out
    bool isRunning = false; // false from the start of a forced completion
    GUIService* guiService = nullptr;
    DataBindingService* databinding = nullptr;
    Handle<GUIPanelView> panelView;
    TweenHandle panelAnimation;
};

} // namespace saltmarrow
