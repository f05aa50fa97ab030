/*
 * Loads the tutorials and their steps from the database's tables, then drives the running one by
 * frame ticks and by triggers. A trigger goes to the running tutorial if there is one, and
 * otherwise may start the first eligible row. The static methods reach the service through one
 * global pointer, so it has to be constructed before most of them are called. Completion lives in
 * the database as one flag per id, separate from the pointer to the running tutorial.
 */
#include "game/framework/tutorial/TutorialService.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/Table.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/core/UtilsFiles.h"
#include "game/framework/tutorial/ActiveTutorial.h"

namespace saltmarrow {

namespace {

TutorialService* instance = nullptr;

std::string CompletionKey(const std::string& id)
{
    return "complete_" + id;
}

template <class Row>
std::vector<Row> ReadRows(DatabaseService& database, const char* assetId)
{
    return Utils::ReadJsonFromResources<Table<Row>>(database.GetAssetPath(assetId)).root;
}

void Check(const TutorialStep& step)
{
    if (step.id.empty() || step.successTrigger.empty())
        Fail("Step {} of the tutorial \"{}\" needs an id and a successTrigger", step.index, step.id);
    if (std::min({step.stepDelay, step.entryAnimLength, step.exitAnimationLength}) < 0)
        Fail("Step {} of the tutorial \"{}\" has a negative time", step.index, step.id);
}

} // namespace

TutorialService::TutorialService()
{
    instance = this;
}

TutorialService::~TutorialService()
{
    // A newer service may have taken over the pointer, and destroying the older one must not clear
    // it.
    if (instance == this)
        instance = nullptr;
}

TutorialService& TutorialService::Instance()
{
    if (!instance)
        Fail("There is no tutorial service yet");
    return *instance;
}

void TutorialService::Initialize()
{
    // The running tutorial is a pointer into this vector, so refilling or resizing it later would
    // leave that pointer dangling.
    availableTutorials = ReadRows<ActiveTutorial>(*database, Constants::DB_KEY_TUTORIALS);
    allTutSteps = ReadRows<TutorialStep>(*database, Constants::DB_KEY_TUTORIAL_STEPS);
    std::ranges::for_each(allTutSteps, Check);
    for (const ActiveTutorial& tutorial : availableTutorials) {
        if (StepsOf(tutorial.id).empty())
            Fail("The tutorial \"{}\" has no steps", tutorial.id);
    }
}

void TutorialService::Execute()
{
    if (activeTut)
        activeTut->Tick();
    // Completing looks up the running tutorial afresh, so this does nothing if the tick has
    // already ended it.
    if (Input::KeyPressed(Key::Tab))
        CompleteCurrentTutorial();
}

// The trigger is taken by value, so its text survives even if a step's actions destroy the string
// it came from.
void TutorialService::Notify(std::string trigger)
{
    if (!instance)
        return;
    if (instance->activeTut)
        instance->activeTut->Notify(trigger);
    else
        instance->TryLoadTutorial(trigger);
}

void TutorialService::TryLoadTutorial(const std::string& trigger)
{
    // Table order decides between rows with the same trigger. Finished rows are passed over, so
    // one trigger can start a follow-up once its prerequisite's flag is stored.
    ActiveTutorial* const tutorial = FindIf(availableTutorials, [&](const ActiveTutorial& each) {
        return each.trigger == trigger && !IsTutorialComplete(each.id) &&
               (each.prerequisite.empty() || IsTutorialComplete(each.prerequisite));
    });
    if (!tutorial)
        return;
    tutorial->Init(StepsOf(tutorial->id), *guiService, *databinding);
    // Set before the event goes out, so listeners already see this tutorial as the current one.
    activeTut = tutorial;
    EventDispatcherService<ActiveTutorial*>::Dispatch(Constants::EVENT_TUT_INIT, tutorial);
}

std::vector<TutorialStep> TutorialService::StepsOf(const std::string& id) const
{
    std::vector<TutorialStep> steps;
    std::ranges::copy_if(allTutSteps, std::back_inserter(steps),
                         [&](const TutorialStep& step) { return step.id == id; });
    // Steps with equal indexes keep their table order: indexes 2, 1, 1 run as the first 1, the
    // second 1, then 2.
    std::ranges::stable_sort(steps, {}, &TutorialStep::index);
    return steps;
}

const ActiveTutorial* TutorialService::CurrentTutorial()
{
    return instance ? instance->activeTut : nullptr;
}

bool TutorialService::IsTutorialActive()
{
    // A tutorial that has finished but is not yet let go counts as inactive here, while
    // CurrentTutorial still returns it.
    return CurrentTutorial() && !CurrentTutorial()->hasComplete();
}

bool TutorialService::IsTutorialComplete(const std::string& id)
{
    return Instance().database->Get<bool>(CompletionKey(id));
}

void TutorialService::CompleteTutorial(const std::string& id)
{
    TutorialService& service = Instance();
    ActiveTutorial* const tutorial = service.activeTut;
    if (!tutorial || tutorial->id != id || service.isCompleting)
        return;

    // ForceComplete can run code that asks for completion again; the flag makes such a nested call
    // return at the check above.
    service.isCompleting = true;
    if (!tutorial->hasComplete())
        tutorial->ForceComplete();
    service.isCompleting = false;
    // Let go first: a save that fails must not leave the tutorial running.
    service.activeTut = nullptr;
    // The local pointer stays valid because the object lives in availableTutorials. Without
    // persist no flag is stored, so the tutorial can start again on its trigger.
    if (tutorial->persist)
        ForceCompleteTutorial(tutorial->id);
}

void TutorialService::CompleteCurrentTutorial()
{
    if (const ActiveTutorial* tutorial = CurrentTutorial())
        CompleteTutorial(tutorial->id);
}

void TutorialService::CompleteAllTutorials()
{
    // The running tutorial is ended properly first, as the loop merely stores flags, and does so
    // even for tutorials that do not persist.
    CompleteCurrentTutorial();
    for (const ActiveTutorial& tutorial : Instance().availableTutorials)
        ForceCompleteTutorial(tutorial.id);
}

void TutorialService::ForceCompleteTutorial(const std::string& id)
{
    if (!id.empty())
        Instance().database->Set(CompletionKey(id), true, true, true);
}

void TutorialService::AddActionHandler(TutorialActionHandler* handler)
{
    // Adding a handler twice keeps one entry, so one removal is enough. The list does not own its
    // handlers, so each must be removed before it is destroyed.
    if (!Contains(Instance().actionHandlers, handler))
        Instance().actionHandlers.push_back(handler);
}

void TutorialService::RemoveActionHandler(TutorialActionHandler* handler)
{
    RemoveFirst(Instance().actionHandlers, handler);
}

std::vector<TutorialActionHandler*> TutorialService::ActionHandlers()
{
    // Returned as a copy, so a handler may add or remove handlers while the caller loops over the
    // result.
    return Instance().actionHandlers;
}

} // namespace saltmarrow
