/*
 * Counts timers down and turns each expiry into a pending count, which is paid off in the same
 * pass by running the entity's timeout command that many times. The time is the engine's unscaled
 * frame time, so a panel that stops the game clock does not halt these timers.
 */
#include "game/core/triggers/TimedCommandSystem.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/time/GameTimeSystem.h"

namespace saltmarrow {

namespace {

void CountDown(TimedCommandComponent& timer)
{
    // A disabled timer keeps its remaining time, but one that is already below 0 still falls due.
    if (timer.enabled)
        timer.remainingTime -= GameTimeSystem::unscaledDeltaTime();
    if (timer.remainingTime < 0) {
        ++timer.repeatCommand;
        // The next timeout starts in full from a fresh draw, so one call adds at most one to the
        // count, however long the frame was.
        timer.remainingTime = timer.maxTime = timer.timeout.GetRange();
    }
}

} // namespace

void TimedCommandSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::TimedCommand))) {
        if (!entity.hasTimedCommand())
            continue;
        CountDown(entity.timedCommand());
        if (entity.timedCommand().repeatCommand <= 0)
            continue;

        // A command that fails must not stay due, or it would run again in every frame.
        Guard("A timeout command", [&] { RunDueTimeouts(entity); });
        // The command may have removed the component or destroyed the entity.
        if (entity.hasTimedCommand())
            entity.timedCommand().repeatCommand = 0;
    }
}

void TimedCommandSystem::RunDueTimeouts(GameEntity entity)
{
    // The count is read once, so commands cannot change the number of runs by altering it, but
    // losing the command component ends the loop early.
    for (int due = entity.timedCommand().repeatCommand; due > 0 && entity.hasCommand(); --due) {
        const GameEntity cell = entity.hasGrid() ? entity.grid().pivot : GameEntity();
        commandSystem->Execute({}, entity.command().onTimeoutCommand, entity.HUDPivot(), cell, entity);
    }
}

} // namespace saltmarrow
