/*
 * Drives one tutorial through its steps as a state machine on real time. Each step waits out its
 * delay in AwakeStep, fades the panel in during EnterStep, stands in Idle until its success
 * trigger arrives, and fades out in ExitStep before the next one begins. Tick ends the timed
 * states and Notify ends the waiting. Action lists may call back into this object, even to end or
 * restart it, so the state is set before a list runs and steps are passed on as copies.
 */
#include "game/framework/tutorial/ActiveTutorial.h"

#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialActionHandler.h"
#include "game/framework/tutorial/TutorialService.h"

namespace saltmarrow {

namespace {

constexpr char kPanelId[] = "tutorial_panel";

using Actions = std::vector<std::string>;

// The list is a copy, since an action may end the tutorial and start it again.
void Run(void (TutorialActionHandler::*handle)(const Actions&), Actions actions)
{
    for (TutorialActionHandler* handler : TutorialService::ActionHandlers())
        (handler->*handle)(actions);
}

} // namespace

void ActiveTutorial::Init(std::vector<TutorialStep> sortedSteps, GUIService& gui, DataBindingService& bindings)
{
    // Looked up before anything is changed, so that a missing panel leaves the tutorial not
    // running.
    panelView = gui.GetPanelView(kPanelId);
    if (!panelView)
        Fail("Could not find tutorial panel, please condif a panle in the gui config file with id: {}", kPanelId);
    guiService = &gui;
    databinding = &bindings;
    steps = std::move(sortedSteps);
    stepIndex = 0;
    isRunning = true;
    // Runs no action yet: the first step's awake actions come from a later Tick, even with a delay
    // of 0.
    Enter(TutorialState::AwakeStep, steps.at(0).stepDelay);
}

void ActiveTutorial::Tick()
{
    if (!isRunning || hasComplete())
        return;
    // With 0.5 seconds left and frames of 0.2, the time goes 0.3, 0.1, -0.1 and the state ends on
    // the third. Once below 0 it is not counted down again, so Idle waits without a limit.
    if (elapseTime >= 0 && (elapseTime -= Time::RealDelta()) < 0)
        OnTimerEnded(TutorialStep(*currentStep()));
    // An interactive dialog takes a press anywhere as its own success trigger.
    if (IsWaiting() && Input::PointerPressed() &&
        currentStep()->dialogType == TutorialDialogType::TUT_INTERACTIVE_DIALOG)
        Notify(currentSucctrigger());
}

void ActiveTutorial::Notify(const std::string& notified)
{
    if (!IsWaiting() || notified != currentStep()->successTrigger)
        return;
    const TutorialStep step = *currentStep();
    AnalyticTracker::TrackTutorial(id, step.index);
    // Leaves Idle before the actions run, so that a trigger sent by one of them does not count for
    // this step a second time.
    Enter(TutorialState::ExitStep, step.exitAnimationLength);
    Run(&TutorialActionHandler::HandleAwakeActions, step.preExitActions);
    FadePanel(1, 0, step.exitAnimationLength, step.maskAlpha);
    // Lets an exit without length end now and not a frame later.
    Tick();
}

void ActiveTutorial::ForceComplete()
{
    // Cleared first, so that ticks and triggers caused by the actions below do nothing and
    // ExitStep does not move on.
    isRunning = false;
    panelAnimation.Cancel();
    // An action that fails must not keep the later ones from undoing their locks.
    for (const TutorialStep& step : steps) {
        Guard(id, [&] { Run(&TutorialActionHandler::HandleAwakeActions, step.preExitActions); });
        Guard(id, [&] { ExitStep(step, false); });
    }
}

void ActiveTutorial::Enter(TutorialState state, float seconds)
{
    current = state;
    elapseTime = seconds;
}

void ActiveTutorial::OnTimerEnded(const TutorialStep& step)
{
    switch (current) {
    case TutorialState::AwakeStep:
        return AwakeStep(step);
    case TutorialState::EnterStep:
        return StartStep(step);
    case TutorialState::ExitStep:
        return ExitStep(step, true);
    case TutorialState::Idle:
        return;
    }
}

void ActiveTutorial::AwakeStep(const TutorialStep& step)
{
    // The state moves on before the actions, so that a nested Tick does not awake the same step
    // again.
    Enter(TutorialState::EnterStep, step.entryAnimLength);
    Run(&TutorialActionHandler::HandleAwakeActions, step.awakeActions);
    // An action may have completed the tutorial by force; going on would pause the game and open
    // the panel again after the clean-up.
    if (!isRunning)
        return;
    if (step.pause)
        Time::SetEngineScale(0);
    EnableTutorialUI(step);
    guiService->OpenPanelView(kPanelId, true);
    FadePanel(0, 1, step.entryAnimLength, step.maskAlpha);
}

void ActiveTutorial::StartStep(const TutorialStep& step)
{
    // Already waiting when the start actions run, so that one of them may itself send the success
    // trigger.
    current = TutorialState::Idle;
    Run(&TutorialActionHandler::HandleStartActions, step.startActions);
}

void ActiveTutorial::ExitStep(const TutorialStep& step, bool moveNext)
{
    Run(&TutorialActionHandler::HandleExitActions, step.exitActions);
    if (step.pause)
        Time::SetEngineScale(1);
    DisableTutorialUI();
    guiService->ClosePanelView(kPanelId);
    // After a forced completion, perhaps by one of the exit actions above, there is no next step
    // to go to.
    if (moveNext && isRunning)
        MoveToNextStep();
}

void ActiveTutorial::MoveToNextStep()
{
    if (hasComplete())
        return;
    // Sent before the index moves on, so that listeners get the step that was just done.
    EventDispatcherService<TutorialStep>::Dispatch(Constants::EVENT_TUT_STEP_COMPLETE, *currentStep());
    ++stepIndex;
    if (hasComplete())
        return TutorialService::CompleteTutorial(id);
    Enter(TutorialState::AwakeStep, currentStep()->stepDelay);
    // A next step without delay awakes in this same frame.
    Tick();
}

// The panel's components rely on this order.
void ActiveTutorial::EnableTutorialUI(const TutorialStep& step)
{
    using namespace TutorialKeys;
    const bool hasDialog = step.dialogType != TutorialDialogType::NONE;
    // The step with id "intro" and index 2 uses the term "Tutorial/intro2". A step without a
    // dialog still shows text when that term exists.
    const std::string term = fmt::format("Tutorial/{}{}", step.id, step.index);
    databinding->AddData(kShown, true, true)
        .AddData(kMask, step.maskSize, true)
        .AddData(kMaskAnchor, step.maskAnchor, true)
        .AddData(kMaskView, step.maskGUIView, true)
        .AddData(kDialog, step.dialogType, true)
        .AddData(kDialogText, hasDialog || Localization::HasTerm(term) ? Localization::Translate(term) : "", true)
        .AddData(kDialogSize, step.dialogSize, true)
        .AddData(kDialogImage, step.dialogCustomImage, true);
}

void ActiveTutorial::DisableTutorialUI()
{
    using namespace TutorialKeys;
    const std::optional<ServiceRect> none;
    databinding->AddData(kShown, false, true)
        .AddData(kMask, none, true)
        .AddData(kDialog, TutorialDialogType::NONE, true)
        .AddData(kDialogText, "", true)
        .AddData(kDialogSize, none, true)
        .AddData(kDialogImage, "", true);
}

// Every tutorial fades the same panel, so the fades are the panel's own and each replaces the one before.
void ActiveTutorial::FadePanel(float from, float to, float seconds, float maskAlpha)
{
    const auto show = [panel = panelView, maskAlpha](float opacity) {
        if (const Handle<CanvasGroup> group = panel->GetComponent<CanvasGroup>())
            group->alpha = opacity;
        else
            ExtensionMethods::SetAlpha(panel->Object(), opacity, true);
        // The mask has its own strength: a maskAlpha of 0.6 at half opacity gives 0.3.
        ExtensionMethods::SetAlpha(panel->ViewObject("mask"), maskAlpha * opacity, true);
    };
    Tween::Cancel(panelView);
    // Applied at once, so that the panel is not seen at its former opacity before the tween's
    // first update.
    show(from);
    // A step that pauses sets the engine's time scale to 0, which would otherwise hold the fade
    // still.
    panelAnimation = Tween::Value(panelView, from, to, seconds, show).IgnoreTimeScale();
}

} // namespace saltmarrow
