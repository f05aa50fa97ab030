#include "game/core/commands/spawn/SpawnOnGridCommand.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void SpawnOnGridCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const CommandData& record = run.commandData;
    if (record.output.empty())
        return;

    for (int made = 0; made < record.count; ++made) {
        const GameEntity entity = factoryEntity->CreateGridObjectExtension(record.output);
        const GameEntity pivot = FindPivot(entity, run);
        if (!pivot) {
            entity.Destroy();
            ShowNoSpace(*factoryGUI, run.executePos);
            LogWrapper::Error("[{0}] Could not fit the entity {1}, the command will stop execution, command id: {2}",
                              "SpawnOnGridCommand", record.output, record.id);
            return;
        }
        entity.SetPosition(run.executePos);
        gridService->SetEntityOn(entity, pivot, record.animate);
        Introduce(entity, run);
        run.Report({.completed = true, .spawned = entity});
    }
}

namespace {

// A cell on which the player offers a thing to a stall or a trader.
bool IsMat(GameEntity cell)
{
    return cell.typeId() == Constants::TILE_SHOP_ID || cell.typeId() == Constants::TILE_TRADE_ID;
}

} // namespace

GameEntity SpawnOnGridCommand::FindPivot(GameEntity entity, const CommandRun& run)
{
    const GameEntity wanted = run.cell ? run.cell : gridService->GetClosestCell(run.executePos, true);
    // A thing on a mat opens an offer that the player never made, so what appears goes there only when it was meant
    // for that mat, as what a trade gives is, or when there is no other room.
    const GridService::Cells mats =
        run.cell && IsMat(run.cell) ? GridService::Cells{} : gridService->GetAllCells(IsMat);
    const auto isWantedFree = [&] { return !Contains(mats, wanted) && gridService->DoesFit(entity, wanted); };
    // What appears in play, a reward, loot, a purchase or a merge, goes where no character stands in front of it.
    if (run.commandData.animate)
        if (const GameEntity seen = gridService->GetFitPivotCellInSight(entity, wanted, mats))
            return seen;
    if (isWantedFree())
        return wanted;
    if (const GameEntity nearby = gridService->GetClosestFitPivotCell(entity, run.cell, mats))
        return nearby;

    FreeSpaceForEntity(entity);
    if (const GameEntity nearby = gridService->GetClosestFitPivotCell(entity, run.cell, mats))
        return nearby;
    if (isWantedFree())
        return wanted;
    // That search passes over the cell it starts at.
    return gridService->GetFitPivotCell(entity);
}

void SpawnOnGridCommand::FreeSpaceForEntity(GameEntity entity)
{
    gridService->MakeRoom(entity.grid().positionOnTypeCells, entity.grid().footprint.data);
}

// Any step may destroy the entity.
void SpawnOnGridCommand::Introduce(GameEntity entity, const CommandRun& run)
{
    const CommandData& record = run.commandData;
    const std::string objectId = entity.objectId();
    const auto runCommand = [&](std::string CommandComponent::*command) {
        if (entity.hasCommand())
            commandSystem->Execute({}, entity.command().*command, entity);
    };

    EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_GRID_POSITION_GAME_ENTITY, entity);
    if (record.animate && entity) {
        PlayAppearAnimation(entity);
        GameUtils::Flash2D(entity, kAppearSeconds);
    }
    if (record.triggerSpawnCommand && entity.hasCommand()) {
        ReportCreation(*starMissionSystem, entity, run.executePos);
        runCommand(&CommandComponent::onSpawnCommand);
    }
    if (record.triggerLevelLoadCommand)
        runCommand(&CommandComponent::onLevelLoadCommand);
    TutorialService::Notify("onGridSpawn?" + record.output);

    if (!dataProvider->Discover(objectId))
        return;
    runCommand(&CommandComponent::onDiscoverCommand);
    if (entity.hasCommand())
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_DISCOVERY_GAME_OBJECT, entity);
}

} // namespace saltmarrow
