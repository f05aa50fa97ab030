/*
 * Turns touches and drags into moving a grid object or panning the camera. A touch down remembers
 * what lies under the finger, the start of the drag picks it up if it may be dragged, and each
 * further step moves its view or else the camera. At the end, GridService finds the object a cell,
 * or Execute lets the camera glide on. All ways out of a drag go through ForgetDrag, which clears
 * the state that these steps share.
 */
#include "game/islands/grid/DragSystem.h"

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ObjectData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gesture/GestureService.h"
#include "game/islands/grid/GridService.h"

namespace saltmarrow {

using namespace Constants;

namespace {

bool IsExtensionSlot(GameEntity cell)
{
    return cell.typeId() == TILE_EXTENSION_ID;
}

bool FitsExtensionSlots(GameEntity object)
{
    return Contains(object.grid().positionOnTypeCells, TILE_EXTENSION_ID);
}

bool CanBeTouched(GameEntity target)
{
    // A grid object must stand on at least one cell, and on no locked one; anything without a grid
    // component passes.
    return !target.hasGrid() || (!target.grid().cells.empty() && !GridService::StandsOnLockedCell(target));
}

// Equipped extensions stay put.
bool CanBeDragged(GameEntity object)
{
    return object.isDraggable() && object.hasObjectIdentity() && object.hasGrid() && CanBeTouched(object) &&
           !(FitsExtensionSlots(object) && FindIf(object.grid().cells, IsExtensionSlot));
}

} // namespace

void DragSystem::Initialize()
{
    gameConfig = dataProvider->GetGameConfig();
}

void DragSystem::Execute()
{
    if (!inertia || timer > gameConfig->cameraInertiaDuration)
        return;
    MoveCamera(deltaPos);
    // The step shrinks by a growing share: 0.1 seconds into the glide it keeps nine tenths of its
    // length, at 0.5 seconds half, and from 1 second on nothing.
    deltaPos *= 1 - Clamp01(timer);
    timer += Time::EngineDelta();
}

bool DragSystem::HandleTouchDown(Vec2 screenPos)
{
    // Cleared before the early return, so that a touch on the UI does not leave an earlier target
    // to be picked up.
    touched = {};
    if (dragged) // its drag was cut short, by a tutorial for instance
        Cancel();
    ForgetDrag();
    if (GestureService::IsOnUI())
        return false;
    const GameEntity target =
        GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(), *gridService, true);
    if (CanBeTouched(target))
        touched = target;
    return false;
}

bool DragSystem::HandleDragStart(Vec2 screenPos)
{
    // A glide still running would pull the camera against the finger.
    inertia = false;
    deltaPos = Vec3(0);
    // A drag that begins on the UI leaves this false, and the later steps then ignore it.
    isDragging = !GestureService::IsOnUI();
    currentPos = screenPos;
    if (isDragging && CanBeDragged(touched))
        PickUp(std::exchange(touched, {}));
    return false;
}

void DragSystem::PickUp(GameEntity object)
{
    dragged = object;
    GameUtils::SetSortingLayer(object, SORTING_LAYER_DRAG);
    object.CancelTween();
    EventDispatcherService<GameEntity>::Dispatch(EVENT_ENTITY_START_DRAG, object);
}

bool DragSystem::HandleDrag(Vec2 screenPos)
{
    if (!dragged && dragged != GameEntity()) // destroyed under the finger, which must not go on to pan
        ForgetDrag();
    if (!isDragging)
        return false;
    if (dragged)
        dragged.SetPosition(GameUtils::GetPlaneTouchPos(screenPos, cameraService->activeCamera()));
    else
        Pan(screenPos);
    currentPos = screenPos;
    return false;
}

void DragSystem::Pan(Vec2 screenPos)
{
    const Handle<Camera> camera = cameraService->activeCamera();
    // The old point minus the new one: the camera moves against the finger, so the ground seems to
    // stick to it.
    deltaPos = camera->ScreenToWorldPoint(currentPos) - camera->ScreenToWorldPoint(screenPos);
    MoveCamera(deltaPos);
}

// The camera looks straight down, so a step lies in the ground plane as it is.
void DragSystem::MoveCamera(Vec3 delta)
{
    if (delta != Vec3(0))
        cameraService->SetPosition(cameraService->position() + Vec3(delta.x, 0, delta.z));
}

bool DragSystem::HandleDragEnd(Vec2 screenPos)
{
    if (!isDragging)
        return false;
    // A tutorial has locked the grid meanwhile, so the object would find no cell to come down on.
    if (dragged.hasGrid() && GridService::StandsOnLockedCell(dragged))
        return HandleDragCancel(screenPos);
    // Copied because ForgetDrag clears them. It runs before the drop, so that listeners to the
    // drop's events find no drag under way.
    const GameEntity object = dragged;
    const std::string why = answer;
    const auto unless = answerUnless;
    ForgetDrag();
    // Set after an object's drag too, but deltaPos is then still zero from HandleDragStart, so
    // nothing glides.
    inertia = true;
    timer = 0;
    if (!object)
        return false;
    Drop(object, GameUtils::GetPlaneTouchPos(screenPos, cameraService->activeCamera()));
    if (!why.empty() && !(unless && object && unless(object)))
        factoryGUI->DisplayFloatingTextAtPointer(why);
    return false;
}

GameEntity DragSystem::DropCell(GameEntity object, Vec3 groundPos) const
{
    const GameEntity cell = gridService->GetClosestCell(groundPos);
    const bool isEquippedSlot = gridService->IsOccupied(cell) && IsExtensionSlot(cell);
    // Released over an occupied slot, an object that does not fit slots goes for the nearest empty
    // cell. Aimed at the slot itself, SetDown could swap the equipped extension out of it.
    return isEquippedSlot && !FitsExtensionSlots(object) ? gridService->GetClosestCell(groundPos, true) : cell;
}

void DragSystem::Drop(GameEntity object, Vec3 groundPos)
{
    GameUtils::SetSortingLayer(object, SORTING_LAYER_DEFAULT);
    const GameEntity cell = DropCell(object, groundPos);
    // False means that the object has no place on a grid, and it may have been destroyed, so
    // nothing more is done with it.
    if (!gridService->SetDown(object, cell))
        return;
    // Read before the command runs, which may move or remove the object. This is the cell it
    // really came down on, which can differ from the one aimed at.
    const std::string cellType = object.grid().pivot.typeId();

    if (const auto data = database->Get<GridObjectDataExtension>(object.objectId()))
        commandSystem->Execute({}, data->onDragEndCommand, cell, object);
    EventDispatcherService<GameEntity>::Dispatch(EVENT_ENTITY_END_DRAG, object);
    EventDispatcherService<std::string>::Dispatch(EVENT_ENTITY_DROP_TO_CELL, cellType);
}

bool DragSystem::HandleDragCancel(Vec2)
{
    Cancel();
    return false;
}

void DragSystem::Cancel()
{
    const GameEntity object = dragged;
    // Done before the event goes out, so a listener that calls Cancel again finds nothing to
    // cancel.
    ForgetDrag();
    inertia = false;
    if (!object)
        return;
    EventDispatcherService<GameEntity>::Dispatch(EVENT_ENTITY_CANCEL_DRAG, object);
    GameUtils::SetSortingLayer(object, SORTING_LAYER_DEFAULT);
    gridService->ReturnViewToCell(object);
}

void DragSystem::ForgetDrag()
{
    dragged = {};
    answer.clear();
    answerUnless = {};
    isDragging = false;
}

} // namespace saltmarrow
