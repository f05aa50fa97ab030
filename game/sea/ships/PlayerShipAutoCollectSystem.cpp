/*
 * Runs a small cycle over the objects near the ship: the first in reach arms a delay, the delay
 * runs out with no scan, and then what is in reach is collected by its own command. The frame
 * after a collection disarms, so the next object starts a new delay. With a delay of 0.5 s and
 * frames of 0.25 s, two frames count down and the third after the arming collects.
 */
#include "game/sea/ships/PlayerShipAutoCollectSystem.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/sea/ships/Afloat.h"

#include <optional>

namespace saltmarrow {

void PlayerShipAutoCollectSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    autocollectSqrdDistance = Squared(gameConfig->minShipAutoCollectDistance);
}

void PlayerShipAutoCollectSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    // `countdown` may keep its old value, as it is read only while armed and set on arming.
    TearDown();
}

void PlayerShipAutoCollectSystem::TearDown()
{
    startCountdow = collected = false;
    playerShip = {};
}

void PlayerShipAutoCollectSystem::Execute()
{
    if (startCountdow && countdown > 0) {
        countdown -= GameTimeSystem::deltaTime();
        return;
    }
    // If nothing was in reach when the delay ended, it stays armed, and the next object to come
    // near is taken at once.
    if (collected)
        startCountdow = collected = false;
    if (playerData->nonOccupiedShipCellsCount <= 0 || !IsAfloat(GetPlayerShip()))
        return;

    // Only a collection can sink or move the ship, so the ship is looked at again after each.
    bool isShipThere = bool(playerShip);
    std::optional<Vec3> ship;
    using namespace GameMatcher;
    for (GameEntity object : Entities(AllOf(ZoneObject, View, Command))) {
        // An earlier collection may have removed this object too.
        if (!isShipThere || !object || object.command().onShipCollectCommand.empty())
            continue;
        if (!ship)
            ship = playerShip.position();
        if (SqrMagnitude(object.position() - *ship) < autocollectSqrdDistance) {
            CollectOrArm(object);
            isShipThere = bool(playerShip);
            ship.reset();
        }
    }
}

GameEntity PlayerShipAutoCollectSystem::GetPlayerShip()
{
    if (!IsAfloat(playerShip))
        playerShip = sceneSystem->GetPlayerShip();
    return playerShip;
}

void PlayerShipAutoCollectSystem::CollectOrArm(GameEntity object)
{
    if (startCountdow) {
        commandSystem->Execute({}, object.command().onShipCollectCommand, GameEntity(), object);
        collected = true;
    } else {
        startCountdow = true;
        countdown = gameConfig->autoCollectDelay;
    }
}

} // namespace saltmarrow
