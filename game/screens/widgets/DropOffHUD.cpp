#include "game/screens/widgets/DropOffHUD.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

void DropOffHUD::Awake()
{
    HUD_Object::Awake();
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_TAP_UP);
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_DOUBLE_TAP);
}

void DropOffHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    ForgetItem();
}

void DropOffHUD::Disable()
{
    ForgetItem();
    HUD_Object::Disable();
}

void DropOffHUD::Receive(const std::string&, const GameEntity& tapped)
{
    if (tapped == entity && entity.hasView())
        OnTapped();
}

// Looked up each time, since the building may be moved.
std::vector<GameEntity> DropOffHUD::Cells() const
{
    if (!entity.hasGrid() || !entity.grid().pivot)
        return {};
    std::vector<GameEntity> cells =
        gridService->GetAllCells(entity.grid().pivot, entity.grid().footprint, footprintMark);
    std::erase_if(cells, [this](GameEntity cell) { return !cell || cell.typeId() != cellTypeId; });
    return cells;
}

bool DropOffHUD::IsItemInPlace() const
{
    return item.hasGrid() && Contains(Cells(), item.grid().pivot);
}

bool DropOffHUD::TrackItem()
{
    if (IsItemInPlace())
        return false;
    const GameEntity before = std::exchange(item, {});
    for (GameEntity cell : Cells()) {
        if (const GameEntity occupant = cell.cell().occupant; occupant && occupant != entity) {
            item = occupant;
            break;
        }
    }
    // The offer must not hide behind a neighbour's widget.
    if (item && item != before)
        Object()->SetAsLastSibling();
    return item != before;
}

void DropOffHUD::ReportItemToStarMissions(const char* objective) const
{
    for (const std::string& targetId : {item.objectId(), item.typeId()})
        starMissions->TryUpdateStarMission(objective, 1, targetId, entity.position());
}

void DropOffHUD::RunDestroyCommand(GameEntity object) const
{
    if (object.hasCommand())
        commandSystem->Execute({}, object.command().onDestroyCommand, object);
}

} // namespace saltmarrow
