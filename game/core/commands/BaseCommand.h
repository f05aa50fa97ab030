#pragma once

#include "engine/di/Inject.h"
#include "game/core/commands/CommandCallback.h"
#include "game/core/design/CommandData.h"

namespace saltmarrow {

class CommandSystem;
class DatabaseService;
class FactoryEntity;
class GridService;

// The arguments of one run of a command. It lives for the run only: work that goes on later copies what it needs.
struct CommandRun {
    OnCommand callback;
    const CommandData& commandData;
    Vec3 executePos;
    GameEntity cell;    // may be none
    GameEntity trigger; // may be none, or destroyed by an earlier step

    // Tells the callback, if there is one.
    void Report(const CommandCallback& result) const
    {
        if (callback)
            callback(result);
    }
};

// A command runs in three steps. The head destroys the trigger when the record asks for it, the body does the
// command's own work, and the tail plays the effect, runs the chained command and notifies the tutorial. Every step
// runs, whatever the one before it did. Commands re-enter each other, so they keep nothing of a run in fields.
class BaseCommand {
public:
    virtual ~BaseCommand() = default;

    void ExecuteCommand(const CommandRun& run);

protected:
    virtual void ExecuteHeadCommand(const CommandRun& run);
    virtual void ExecuteBodyCommand(const CommandRun& run) = 0;
    virtual void ExecuteTailCommand(const CommandRun& run);

    // The steps of the tail, for commands that replace it.
    void PlayEffect(const CommandRun& run);
    void RunChainedCommand(const CommandRun& run);
    void NotifyTutorial(const CommandRun& run);

    Inject<DatabaseService> database;
    Inject<GridService> gridService;
    Inject<FactoryEntity> factoryEntity;
    Inject<CommandSystem> commandSystem;
};

} // namespace saltmarrow
