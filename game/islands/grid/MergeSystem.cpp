/*
 * Turns a drop into a merge. The object remembered at the start of the drag is matched with the
 * occupant under the release point, and if the two form a combo, both are consumed and the output
 * is spawned in their place. Room for the output is secured before anything is consumed, so a
 * refused merge ends as a cancelled drag.
 */
#include "game/islands/grid/MergeSystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

using namespace Constants;
using EntityEvents = EventDispatcherService<GameEntity>;

MergeSystem::MergeSystem()
{
    EntityEvents::Subscribe(this, EVENT_ENTITY_START_DRAG);
    EntityEvents::Subscribe(this, EVENT_ENTITY_CANCEL_DRAG);
}

void MergeSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    dragged = eventId == EVENT_ENTITY_START_DRAG ? entity : GameEntity();
}

bool MergeSystem::HandleDragEnd(Vec2 screenPos)
{
    // Emptied on every way out, so that a later drop cannot act on this object again.
    const GameEntity object = std::exchange(dragged, {});
    if (!object.hasObjectIdentity())
        return false;
    const auto combo = dataProvider->GetMergeComboDataForInput(object.objectId());
    if (!combo)
        return false;
    const GameEntity cell = GameUtils::GetInputCellOnGrid(screenPos, cameraService->activeCamera(), *gridService);
    if (!gridService->IsOccupied(cell) || cell.cell().lockCell)
        return false;
    const GameEntity partner = cell.cell().occupant;
    // Entities are compared, not ids: two objects of the same id can merge if their combo says so,
    // but none merges with itself.
    if (partner == object || combo->target != partner.objectId())
        return false;

    GameUtils::SetSortingLayer(object, SORTING_LAYER_DEFAULT);
    if (Merge(object, partner, *combo, cell))
        dragSystem->ForgetDrag();
    else
        dragSystem->Cancel();
    return true;
}

bool MergeSystem::Merge(GameEntity object, GameEntity partner, const MergeComboData& combo, GameEntity cell)
{
    // Copied now, because the partner is consumed before the spawn and the complete command use
    // it.
    const Vec3 position = partner.position();
    if (!MakeRoomForOutput(object, partner, combo.output)) {
        ShowNoSpace(*factoryGUI, position);
        return false;
    }

    EntityEvents::Dispatch(EVENT_ENTITY_MERGE, partner);
    Consume(object, partner);
    // A combo without output spawns nothing and shows no effect, but its complete command still
    // runs.
    if (!combo.output.empty()) {
        commandSystem->Execute({}, SpawnOnGridRecord(combo.output), position, cell, GameEntity());
        factoryEntity->CreateVFX(combo.vfx, position);
    }
    commandSystem->Execute({}, combo.mergeCompleteCommand, position, cell);
    TutorialService::Notify(combo.tutorialTrigger);
    return true;
}

bool MergeSystem::MakeRoomForOutput(GameEntity object, GameEntity partner, const std::string& output)
{
    if (output.empty())
        return true;
    const auto data = database->Get<GridObjectData>(output);
    // Read before lifting, which detaches both objects from their pivots.
    const std::pair<GameEntity, GameEntity> homes[] = {{partner, partner.grid().pivot}, {object, object.grid().pivot}};
    gridService->Lift(partner);
    gridService->Lift(object);
    const bool hasRoom = gridService->MakeRoom(data->positionOnTypeCells, data->footprintData);
    for (const auto& [input, home] : homes) {
        // Attaching does nothing where a pushed object has taken the cells. After a failure the
        // input then needs another place; after a success it is about to be consumed anyway.
        gridService->Attach(input, home);
        // Something was pushed onto its cells.
        if (!hasRoom && home && !input.grid().pivot)
            gridService->SetDown(input);
    }
    return hasRoom;
}

void MergeSystem::Consume(GameEntity object, GameEntity partner)
{
    for (GameEntity input : {object, partner}) {
        input.SetDraggable(false);
        // Frees the cells before Merge spawns the output.
        gridService->DeAttach(input);
    }
    const auto runDestroyCommand = [this](GameEntity input) {
        if (input.hasCommand())
            commandSystem->Execute({}, input.command().onDestroyCommand, input);
    };
    // Nested, so that both commands have run before either object is gone.
    commandSystem->DestroyAfter(object, [&] {
        runDestroyCommand(object);
        commandSystem->DestroyAfter(partner, [&] { runDestroyCommand(partner); });
    });
}

} // namespace saltmarrow
