/*
 * Supplies the default steps of a command run. The head takes the trigger off the grid and has
 * CommandSystem destroy it, running the trigger's own destroy command on the way; the tail starts
 * the chained command. Both go back into CommandSystem::Execute, so other commands may run to
 * their end inside this one.
 */
#include "game/core/commands/BaseCommand.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/components/GridComponents.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void BaseCommand::ExecuteCommand(const CommandRun& run)
{
    ExecuteHeadCommand(run);
    ExecuteBodyCommand(run);
    ExecuteTailCommand(run);
}

void BaseCommand::ExecuteHeadCommand(const CommandRun& run)
{
    if (!run.trigger || !run.commandData.destroyTrigger)
        return;

    gridService->DeAttach(run.trigger);
    // Capturing by reference works because DestroyAfter calls this before it returns. The trigger
    // is still there at that point, so its destroy command can be read.
    commandSystem->DestroyAfter(run.trigger, [&] {
        if (run.trigger.hasCommand())
            commandSystem->Execute(run.callback, run.trigger.command().onDestroyCommand, run.executePos, run.cell,
                                   run.trigger);
    });
}

void BaseCommand::ExecuteTailCommand(const CommandRun& run)
{
    PlayEffect(run);
    RunChainedCommand(run);
    NotifyTutorial(run);
}

void BaseCommand::PlayEffect(const CommandRun& run)
{
    factoryEntity->CreateVFX(run.commandData.vfx, run.executePos);
}

void BaseCommand::RunChainedCommand(const CommandRun& run)
{
    // The chained command reports to the same callback and gets the same trigger, which the head
    // may have destroyed by now.
    commandSystem->Execute(run.callback, run.commandData.chainedCommand, run.executePos, run.cell, run.trigger);
}

void BaseCommand::NotifyTutorial(const CommandRun& run)
{
    if (!run.commandData.tutorialTrigger.empty())
        TutorialService::Notify(run.commandData.tutorialTrigger);
}

} // namespace saltmarrow
