/*
 * Moves objects into or out of the trigger's container one at a time, with the sign of the count
 * choosing the direction. Each success plays the effect, and a removed object is spawned on the
 * grid by a nested command. The command's own head is empty; the base head runs only after a
 * removal that leaves the container empty.
 */
#include "game/core/commands/goods/ObjectContainerCommand.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

namespace {

constexpr float kFlashSeconds = 0.5f;

} // namespace

void ObjectContainerCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const GameEntity trigger = run.trigger;
    if (!trigger.hasObjectContainer() || trigger.objectContainer().containObject.empty())
        return;

    // Taking the last object out may destroy the container.
    for (int i = 0; i < std::abs(run.commandData.count) && trigger; ++i) {
        if (run.commandData.count < 0)
            TakeOut(run);
        else if (trigger.objectContainer().Add())
            PlayEffect(run);

        // A full container switches the timed command off, and taking an object out switches it on
        // again.
        if (trigger.hasTimedCommand())
            trigger.timedCommand().enabled = !trigger.objectContainer().IsFull();
    }
}

void ObjectContainerCommand::TakeOut(const CommandRun& run)
{
    const GameEntity trigger = run.trigger;
    ObjectContainerComponent& container = trigger.objectContainer();
    const Ptr<const GridObjectData> content = database->Get<GridObjectData>(container.containObject);
    // Space is tested first, so without a free place Remove is not called and the object stays in
    // the container.
    if (!gridService->HasFreeSpace(content->positionOnTypeCells, content->footprintData) || !container.Remove()) {
        ShowNoSpace(*factoryGUI, run.executePos);
        return;
    }

    CommandData spawn = SpawnOnGridRecord(container.containObject);
    spawn.vfx = run.commandData.vfx;
    commandSystem->Execute(run.callback, spawn, run.executePos, run.cell, trigger);
    PlayEffect(run);

    if (container.IsEmpty()) {
        // A trigger with a grid position is finished at its own pivot, which may differ from the
        // cell of the run.
        const GameEntity cell = trigger.hasGrid() ? trigger.grid().pivot : run.cell;
        BaseCommand::ExecuteHeadCommand({run.callback, run.commandData, run.executePos, cell, trigger});
    }
    if (trigger.hasView())
        GameUtils::Flash2D(trigger, kFlashSeconds);
}

void ObjectContainerCommand::ExecuteTailCommand(const CommandRun& run)
{
    // The empty callback keeps the chained command from reporting to this run's caller.
    RunChainedCommand({{}, run.commandData, run.executePos, run.cell, run.trigger});
    NotifyTutorial(run);
}

} // namespace saltmarrow
