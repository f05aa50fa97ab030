/*
 * Takes loot out of a chest one object per run, and swaps a locked chest for an open one without
 * losing what it holds. Both build a grid spawn record and leave the placing to the command
 * system. The first shortens the chest's list before the spawn; the second writes a copy of the
 * loot onto the new chest when the spawn reports it.
 */
#include "game/core/commands/spawn/SpawnLootCommands.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

namespace {

void Bounce(GameEntity chest)
{
    // Its way to its cell, if it is still on it, ends here.
    if (chest.hasGrid() && chest.grid().pivot)
        chest.PositionOnCell();
    else
        chest.CancelTween();
    // The scale is tweened from fixed values, so a bounce cut short by the next one does not leave
    // the chest smaller.
    chest.TweenScale(Vec3(0.5f), Vec3(1), kAppearSeconds, Ease::OutBack);
    GameUtils::Flash2D(chest, kAppearSeconds);
}

} // namespace

void SpawnLootCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const GameEntity chest = run.trigger;
    if (!chest.hasLootHolder())
        return;
    LootHolderComponent& loot = chest.lootHolder();
    if (loot.remainingLoot.empty()) {
        gridService->DeAttach(chest);
        chest.Destroy();
        return;
    }

    CommandData spawn = SpawnOnGridRecord(loot.remainingLoot.front().objectId);
    // Room is made before the loot is consumed, so a refusal leaves the object in the chest for
    // another try.
    if (!MakeRoomFor(spawn.output)) {
        ShowNoSpace(*factoryGUI, run.executePos);
        return;
    }
    loot.ConsumeObject(spawn.output);
    // Read after consuming: with two objects left this is false, with one left the list is now
    // empty and the spawn destroys the chest.
    spawn.destroyTrigger = loot.remainingLoot.empty();
    commandSystem->Execute(run.callback, spawn, run.executePos, run.cell, chest);
    if (chest.hasView())
        Bounce(chest);
    PlayEffect(run);
}

void SpawnLootCommand::ExecuteTailCommand(const CommandRun& run)
{
    // The effect belongs to the body, which plays it only when an object was taken out.
    RunChainedCommand(run);
    NotifyTutorial(run);
}

// Objects are pushed aside only while at least one cell of a fitting type is free.
bool SpawnLootCommand::MakeRoomFor(const std::string& objectId)
{
    const auto data = database->Get<GridObjectData>(objectId);
    return gridService->HasFreeSpace(data->positionOnTypeCells) &&
           gridService->MakeRoom(data->positionOnTypeCells, data->footprintData);
}

void SpawnOnGridUnlockedLootCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const CommandData& record = run.commandData;
    CommandData spawn = SpawnOnGridRecord(record.output);
    spawn.count = record.count;
    spawn.animate = record.animate;
    spawn.triggerSpawnCommand = record.triggerSpawnCommand;
    spawn.triggerLevelLoadCommand = record.triggerLevelLoadCommand;
    spawn.destroyTrigger = record.destroyTrigger;

    // A copy, because the trigger and its component may be gone when the callback runs.
    const LootHolderComponent loot = run.trigger.lootHolder();
    // What the trigger's destroy command spawns is reported too.
    const auto handOver = [&](const CommandCallback& result) {
        if (result.spawned.hasObjectIdentity() && result.spawned.objectId() == record.output)
            SetLootData(result, loot.triggerLootId, loot.remainingLoot);
    };
    commandSystem->Execute(handOver, spawn, run.executePos, run.cell, run.trigger);
}

void SpawnOnGridUnlockedLootCommand::SetLootData(const CommandCallback& callback, const std::string& triggerLootId,
                                                 const std::vector<LootHolderComponent::Loot>& remainingLoot)
{
    if (callback.completed && callback.spawned)
        callback.spawned.ReplaceLootHolder({triggerLootId, remainingLoot});
}

} // namespace saltmarrow
