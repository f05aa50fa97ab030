/*
 * Turns touches into entity events and tap commands. Touch down records whether the finger began
 * on the UI, and the release or double tap that follows uses that flag up and does nothing if it
 * was set. Otherwise the entity under the point is looked up and filtered, announced to event
 * listeners and the tutorial, and only then is its command run.
 */
#include "game/core/triggers/TapCommandSystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/GridComponents.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/tutorial/TutorialService.h"

namespace saltmarrow {

namespace {

const Vec3 kSquash{1.1f, 1, 0.8f};
constexpr float kSquashSeconds = 0.5f;

// An entity without a grid component is tappable while it is enabled. One with a grid component
// needs at least one cell, and a single locked cell blocks the whole object.
bool IsTappable(GameEntity entity)
{
    if (!entity.hasGrid())
        return entity.isEnabled();
    const std::vector<GameEntity>& cells = entity.grid().cells;
    return !cells.empty() && std::ranges::none_of(cells, [](GameEntity cell) { return cell.cell().lockCell; });
}

} // namespace

bool TapCommandSystem::HandleTouchDown(Vec2 screenPos)
{
    isTapOnUI = GestureService::IsOnUI();
    if (isTapOnUI)
        return false;

    if (const GameEntity entity = TappableAt(screenPos))
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_TAP_DOWN, entity);
    else
        EventDispatcherService<NoValue>::Dispatch(Constants::EVENT_ENTITY_TAP_NOTHING, {});
    return false;
}

bool TapCommandSystem::HandleTouchUp(Vec2 screenPos)
{
    Tap(screenPos, Constants::EVENT_ENTITY_TAP_UP, &CommandComponent::onTapCommand);
    return false;
}

bool TapCommandSystem::HandleDoubleTouch(Vec2 screenPos)
{
    Tap(screenPos, Constants::EVENT_ENTITY_DOUBLE_TAP, &CommandComponent::onDoubleTapCommand);
    return false;
}

bool TapCommandSystem::HandleTouchHoldEnd(Vec2, float)
{
    // Drops the flag at the end of a hold, so that it is not left to suppress a later Tap.
    isTapOnUI = false;
    return false;
}

GameEntity TapCommandSystem::TappableAt(Vec2 screenPos) const
{
    const GameEntity entity =
        GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(), *gridService, false);
    return IsTappable(entity) ? entity : GameEntity();
}

// Each step may destroy the entity, so each asks anew for the component it needs.
void TapCommandSystem::Tap(Vec2 screenPos, const char* eventId, std::string CommandComponent::*commandId)
{
    // Reads and clears the flag in one step, so a touch that began on the UI suppresses one Tap
    // and not the one after it.
    if (std::exchange(isTapOnUI, false))
        return;
    if (const GameEntity entity = TappableAt(screenPos))
        TapOn(entity, eventId, commandId);
}

// Ignores the UI flag, since this tap comes from no screen point, but still refuses disabled
// entities and locked cells.
void TapCommandSystem::TapOn(GameEntity entity)
{
    if (IsTappable(entity))
        TapOn(entity, Constants::EVENT_ENTITY_TAP_UP, &CommandComponent::onTapCommand);
}

void TapCommandSystem::TapOn(GameEntity entity, const char* eventId, std::string CommandComponent::*commandId)
{
    EventDispatcherService<GameEntity>::Dispatch(eventId, entity);
    if (entity.hasObjectIdentity())
        TutorialService::Notify("tap?" + entity.objectId());
    // Listeners and the tutorial have already been told, even for an entity without a command. An
    // empty command id ends the tap here, without the squash.
    if (!entity.hasCommand() || (entity.command().*commandId).empty())
        return;

    // Off the grid the command receives an empty cell.
    const GameEntity cell = entity.hasGrid() ? entity.grid().pivot : GameEntity();
    commandSystem->Execute({}, entity.command().*commandId, entity.position(), cell, entity);
    AnimateObjectTouch(entity);
}

void TapCommandSystem::AnimateObjectTouch(GameEntity entity)
{
    // The command has run by now and may have removed the view.
    if (!entity.hasView())
        return;
    if (entity.hasGrid() && entity.grid().pivot)
        entity.PositionOnCell();
    entity.TweenScale(kSquash, Vec3(1), kSquashSeconds, Ease::OutBack);
}

} // namespace saltmarrow
