/*
 * Takes a hint bubble through pause, turn and display for an object that the ship's order still
 * wants. Events lead to Check, which decides whether the cycle may run and draws the pause;
 * UpdateHUD counts it down and times the bubble; Reset stops both. The instances share `speaker`,
 * and one that finds it taken by another object draws a new pause.
 */
#include "game/screens/widgets/UseResourceForShipHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/time/GameTimeSystem.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(UseResourceForShipHUD)

namespace {

// The one whose hint is up: neighbours take turns, so that their bubbles never stand on each other.
GameEntity speaker;

} // namespace

void UseResourceForShipHUD::Awake()
{
    using namespace Constants;
    HUD_Object::Awake();
    EventDispatcherService<std::string>::Subscribe(this, EVENT_UPDATE_SHIP);
    for (const char* eventId : {EVENT_ENTITY_START_DRAG, EVENT_ENTITY_END_DRAG, EVENT_ENTITY_ORDER_USE})
        EventDispatcherService<GameEntity>::Subscribe(this, eventId);
}

void UseResourceForShipHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    Reset();
    Check();
}

void UseResourceForShipHUD::Disable()
{
    Reset();
    isValidLevel = false;
    ship = {};
    HUD_Object::Disable();
}

void UseResourceForShipHUD::Receive(const std::string&, const std::string&)
{
    Check();
}

void UseResourceForShipHUD::Receive(const std::string& eventId, const GameEntity& subject)
{
    if (!isValidLevel)
        return;
    // Events of other objects are passed over while the hint is up: Check would find delay at 0,
    // draw a new pause and hold up the bubble's clock.
    if (subject == entity && eventId == Constants::EVENT_ENTITY_START_DRAG)
        Reset();
    else if (subject == entity || !hintContainer->ActiveSelf())
        Check();
}

void UseResourceForShipHUD::UpdateHUD()
{
    if (!enable || (delay -= GameTimeSystem::deltaTime()) >= 0)
        return;
    if (speaker && speaker != entity) {
        delay = activationTimeRange.GetRange();
        return;
    }
    speaker = entity;
    hintContainer->SetActive(true);
    // Held at 0, so the next frame's countdown falls below it and comes straight back here, until
    // more than activeTime has passed.
    delay = 0;
    if ((currentActiveTime += GameTimeSystem::deltaTime()) > activeTime) {
        Reset();
        Check();
    }
}

// A pause that is already running is kept, since a new one is drawn only at 0. Otherwise frequent
// events would put the hint off again and again.
void UseResourceForShipHUD::Check()
{
    if (!entity.hasGrid())
        return;
    const int level = dataProvider->GetProgressionData()->pirateLevel;
    isValidLevel = level >= activationShipLevelRange.min && level <= activationShipLevelRange.max;
    enable = isValidLevel && IsWantedByShip();
    if (!enable)
        Reset();
    else if (delay == 0)
        delay = activationTimeRange.GetRange();
}

bool UseResourceForShipHUD::IsWantedByShip()
{
    if (!ship)
        ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    return ship.hasOrderList() && ship.orderList().IsValidOrder(entity.typeId()) &&
           !ship.orderList().HasFilledOrder(entity.typeId());
}

void UseResourceForShipHUD::Reset()
{
    // Gives up the turn only if this object holds it, so a neighbour's bubble is left alone.
    if (speaker == entity)
        speaker = {};
    enable = false;
    hintContainer->SetActive(false);
    delay = 0;
    currentActiveTime = 0;
}

} // namespace saltmarrow
