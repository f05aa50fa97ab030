/*
 * Creates the player's ship, places it and then copies its place into the player's record for as
 * long as it is afloat. An arena offers its spawn point or else the map's centre; a zone offers
 * the stored place, the port of the last island or a start position, in that order. Creation comes
 * first, since the placing methods act on `playerShip` and StartPosition looks up its object id.
 * Once the ship is gone, there is none here until SpawnPlayer3DShip is called again.
 */
#include "game/sea/ships/PlayerShipSpawnerSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/camera/ShipCameraSystem.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/framework/tiled/TILED_MapReader.h"
#include "game/sea/ships/Afloat.h"
#include "game/sea/zones/ZoneSpace.h"

namespace saltmarrow {

void PlayerShipSpawnerSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
}

void PlayerShipSpawnerSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    SpawnPlayer3DShip(false);
}

void PlayerShipSpawnerSystem::Execute()
{
    // Once the ship is gone, the record keeps the last place where it was afloat.
    if (IsAfloat(playerShip))
        StorePlace();
    else
        playerShip = {};
}

void PlayerShipSpawnerSystem::TearDown()
{
    playerShip = {};
}

void PlayerShipSpawnerSystem::SpawnPlayer3DShip(bool forceSpawnInZone)
{
    const Ptr<const LevelDetailsData> shipLevel = dataProvider->GetLevelDetails(playerData->currentShipLevelId);
    playerShip = factoryEntity->CreateZoneObject(shipLevel->zoneObjectId, shipLevel->id);
    factoryEntity->TryAttachWeaponsTo(playerShip, playerData->weaponIds, 1);

    if (dataProvider->GetLevelDetails(playerData->currentLevelId)->isArena)
        PlaceInArena();
    else
        PlaceInZone(forceSpawnInZone);

    // After the placing, so that the camera goes to where the ship ends up.
    shipCameraSystem->RepositionCameraToPlayerShip();
    // Carries the hull and armour over from the record, in place of what the factory gave the new
    // ship.
    playerShip.zoneObjectStats().hp = playerData->currentShipHp;
    playerShip.zoneObjectStats().armor = playerData->currentShipArmor;
}

void PlayerShipSpawnerSystem::PlaceInArena()
{
    if (const GameEntity spawnPoint = sceneSystem->GetEntityWithObjectId(gameConfig->arenaSpawnPointId))
        PlaceAt(spawnPoint.transform());
    else
        playerShip.SetPosition(MapCenter(playerData->currentLevelId));
}

void PlayerShipSpawnerSystem::PlaceInZone(bool forceSpawnInZone)
{
    const Ptr<const LevelDetailsData> previous =
        dataProvider->GetLevelDetails(playerData->previousLevelId.value_or(""));
    // A stored place is needed in either case. Coming from a level that is no ship, without the
    // force flag, gives false even with a stored place, and so the port is tried first.
    const bool resumes = playerData->playerShipPosition && (forceSpawnInZone || (previous && previous->isShip));
    if (!resumes) {
        if (TryPlaceAtPort())
            return;
        // The rotation isn't touched: the ship takes the heading already in the record.
        playerData->playerShipPosition = StartPosition(playerData->currentZoneLevelId);
    }
    playerShip.SetPosition(*playerData->playerShipPosition);
    playerShip.SetLocalEulerAngles({0, playerData->playerShipRotation, 0});
}

bool PlayerShipSpawnerSystem::TryPlaceAtPort()
{
    const GameEntity island = sceneSystem->GetEntityThatRepresentsLevel(playerData->previousIslandLevelId);
    const ObjectRef port = island ? island.GetPivot(Constants::VIEW_PORT_PIVOT_KEY) : ObjectRef();
    if (!port)
        return false;
    PlaceAt(*port);
    // Stored at once, without waiting for the next Execute.
    StorePlace();
    return true;
}

// The ship's own tile in an open area; without one the ship stays where it was.
Vec3 PlayerShipSpawnerSystem::StartPosition(const std::string& levelId)
{
    // Uses find, so that asking about a zone with no entry doesn't add one.
    const auto areas = progressionData->zoneAreasUnlocked.find(levelId);
    if (areas != progressionData->zoneAreasUnlocked.end()) {
        if (const std::optional<IntVector2> tile = TILED_mapReader->TILED_GetObjectPositionInLayers(
                database->GetAssetPath(levelId), playerShip.objectId(), areas->second))
            return TileToWorld(gameConfig->cartGridSettings, {tile->x, tile->y});
    }
    return playerData->playerShipPosition ? Vec3(*playerData->playerShipPosition) : MapCenter(levelId);
}

Vec3 PlayerShipSpawnerSystem::MapCenter(const std::string& levelId)
{
    const IntVector2 size = tiledDataProvider->GetMapSize(database->GetAssetPath(levelId));
    // In tiles, halved as floats: a map of 5 by 8 has its centre at 2.5, 4.
    return TileToWorld(gameConfig->cartGridSettings, Vec2(size.x, size.y) / 2.0f);
}

void PlayerShipSpawnerSystem::PlaceAt(const SceneObject& spot)
{
    playerShip.SetPosition(spot.Position());
    playerShip.SetLocalEulerAngles(spot.LocalEulerAngles());
}

void PlayerShipSpawnerSystem::StorePlace()
{
    playerData->playerShipPosition = playerShip.position();
    // Of the rotation just the turn about y is kept, and PlaceInZone restores it with no tilt.
    playerData->playerShipRotation = playerShip.localEulerAngles().y;
}

} // namespace saltmarrow
