/*
 * Lets a building's widget notice an object lying on one of its marked cells and react to taps on
 * the building. TrackItem keeps the found object in item, which the derived widgets work with, and
 * Setup and Disable both clear it so that nothing carries over to another owner. GiveWayToDrags
 * fades the widget's offer while an object is dragged.
 */
#include "game/screens/widgets/DropOffHUD.h"

#include "engine/base/Lists.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {
namespace {

// Real seconds from seen to gone, and back.
constexpr float kGiveWayTime = 0.15f;

} // namespace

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
    // The tap events are not tied to one building, so taps on other entities are dropped here.
    if (tapped == entity && entity.hasView())
        OnTapped();
}

// Looked up each time, since the building may be moved.
std::vector<GameEntity> DropOffHUD::Cells() const
{
    // Without a grid place there are no cells, so nothing counts as laid down.
    if (!entity.hasGrid() || !entity.grid().pivot)
        return {};
    std::vector<GameEntity> cells =
        gridService->GetAllCells(entity.grid().pivot, entity.grid().footprint, footprintMark);
    // Removes empty entries as well as cells of another type, so callers can use each cell
    // unchecked.
    std::erase_if(cells, [this](GameEntity cell) { return !cell || cell.typeId() != cellTypeId; });
    return cells;
}

bool DropOffHUD::IsItemInPlace() const
{
    return item.hasGrid() && Contains(Cells(), item.grid().pivot);
}

bool DropOffHUD::TrackItem()
{
    // A tracked object that still lies on a marked cell stays the item, even if a second one lands
    // on another cell.
    if (IsItemInPlace())
        return false;
    // The old item is kept for the comparison at the end. If it left while another object lies on
    // a marked cell, that one takes its place in the same call and the answer is true.
    const GameEntity before = std::exchange(item, {});
    for (GameEntity cell : Cells()) {
        // The building itself may be the occupant of a marked cell and must not count as its own
        // item.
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

// An offer that comes up after a drop is seen whole at once.
void DropOffHUD::GiveWayToDrags(ObjectRef offer)
{
    const bool isShown = offer->ActiveInHierarchy();
    const bool givesWay = isShown && drags->Dragged().hasGrid();
    auto* group = offer->FindComponent<CanvasGroup>();
    // No canvas group is added until the first drag that needs one.
    if (!group && !givesWay)
        return;
    if (!group)
        group = &*offer->AddComponent<CanvasGroup>();
    // A frame of 0.03 seconds moves alpha by 0.03 / 0.15 = 0.2, so a full offer drops to 0.8. A
    // hidden offer is put straight back to 1.
    group->alpha = isShown ? MoveTowards(group->alpha, givesWay ? 0.0f : 1.0f, Time::RealDelta() / kGiveWayTime) : 1;
    // Switches at once, without waiting for the fade, so cells beneath can be reached from the
    // first frame of the drag.
    group->blocksPointer = !givesWay;
}

void DropOffHUD::ReportItemToStarMissions(const char* objective) const
{
    // Tried under the object's id and its type id, since an objective may name either one.
    for (const std::string& targetId : {item.objectId(), item.typeId()})
        starMissions->TryUpdateStarMission(objective, 1, targetId, entity.position());
}

void DropOffHUD::RunDestroyCommand(GameEntity object) const
{
    if (object.hasCommand())
        commandSystem->Execute({}, object.command().onDestroyCommand, object);
}

} // namespace saltmarrow
