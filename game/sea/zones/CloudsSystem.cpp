/*
 * Keeps a zone stocked with clouds and turns contact with one into a repair. Initialize scatters
 * the first clouds over the inner tiles and notes the rows of the west edge. Each Execute then
 * moves the clouds, destroys those that have left in the east, forgets used ones that are far
 * away, refills from the west and probes ahead of the ship. Refilling comes after drifting so that
 * a cloud that has just left can be replaced in the same pass. Nothing runs unless Initialize
 * finds the configured zone among those visited.
 */
#include "game/sea/zones/CloudsSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/tiled/TILED_DataProvider.h"
#include "game/sea/ships/Afloat.h"
#include "game/sea/zones/ZoneSpace.h"

namespace saltmarrow {

namespace {

constexpr float kProbeLength = 0.2f;

// A snapshot, so DriftClouds can destroy clouds while it walks the result.
EntitySnapshot<GameEntity> DriftingClouds()
{
    return Entities(GameMatcher::AllOf(GameMatcher::ZoneCloud, GameMatcher::View));
}

} // namespace

void CloudsSystem::Awake()
{
    cloudLayer = LayerMask::Of(Constants::LAYER_MASK_ZONE_CLOUD);
    gameConfig = dataProvider->GetGameConfig();
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
    // Squared once here, because ForgetDistantClouds compares it with a squared distance.
    minCleanupSqrDistance = Squared(gameConfig->cloudHPResetMaxDistance);
}

void CloudsSystem::Initialize()
{
    // The lines below read records that Awake fills in, so Awake must have run by the time this
    // call returns.
    AwakeStateSystem::Initialize();
    enable = Contains(progressionData->visitedZoneLevels, gameConfig->enableCloudAtZone);
    if (!enable)
        return;

    playerShip = sceneSystem->GetPlayerShip();
    const GridSettings& grid = gameConfig->cartGridSettings;
    const IntVector2 size = tiledDataProvider->GetMapSize(database->GetAssetPath(playerData->currentLevelId));
    worldGridSize = TileToWorld(grid, {size.x, 0}).x;

    respawnPositions.clear();
    std::vector<Vec3> innerTiles;
    // The outer ring of tiles is left out, and half a tile is added to aim at the middle. A map 6
    // wide and 5 high uses rows 1 to 3 and columns 1 to 4, which gives 3 respawn positions and 12
    // inner tiles.
    for (int row = 1; row < size.y - 1; ++row) {
        respawnPositions.push_back(TileToWorld(grid, {0, row + 0.5f}));
        for (int column = 1; column < size.x - 1; ++column)
            innerTiles.push_back(TileToWorld(grid, {column + 0.5f, row + 0.5f}));
    }
    while (CanSpawnCloud() && !innerTiles.empty()) {
        const Vec3 tile = Random::Pick(innerTiles);
        // A failed creation changes neither the cloud count nor the tile list, so carrying on
        // could loop without end.
        if (!TryCreateCloud(tile))
            break;
        // A used tile is taken out, so two of the first clouds do not start on the same one.
        RemoveFirst(innerTiles, tile);
    }
}

void CloudsSystem::TearDown()
{
    ignoreCloudCollision.clear();
    playerShip = {};
    enable = false;
}

void CloudsSystem::Execute()
{
    if (!enable)
        return;

    DriftClouds();
    ForgetDistantClouds();
    RefillClouds();
    // The hull is tested before the probe because the probe marks the cloud as used. A cloud
    // entered with a full hull stays unmarked and can still repair the ship later.
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();
    else if (playerShip.zoneObjectStats().hp < playerShip.zoneObjectStats().maxHp && HasEnteredNewCloud())
        RepairShip();
}

bool CloudsSystem::CanSpawnCloud() const
{
    return enable && playerShip && Count(DriftingClouds()) < gameConfig->maxCloudAmount;
}

bool CloudsSystem::TryCreateCloud(Vec3 position)
{
    // An empty prefab list counts as a failure before a pick is tried, and the callers stop at a
    // failure.
    return !gameConfig->cloudPrefabs.empty() && Guard("Creating a cloud", [&] {
        factoryEntity->CreateCloud(Random::Pick(gameConfig->cloudPrefabs)).SetPosition(position);
    });
}

void CloudsSystem::DriftClouds()
{
    for (GameEntity cloud : DriftingClouds()) {
        cloud.SetXPosition(cloud.xPosition() + gameConfig->cloudMovementSpeed * GameTimeSystem::deltaTime());
        // The offset lets a cloud drift beyond the edge before it goes. With the edge at 100 and
        // an offset of 10 it is destroyed past 110, and new ones start 10 west of the other edge.
        if (cloud.xPosition() > worldGridSize + gameConfig->cloudGridBorderOffset)
            cloud.Destroy();
    }
}

void CloudsSystem::ForgetDistantClouds()
{
    std::erase_if(ignoreCloudCollision, [this](GameEntity cloud) {
        // The ship's view is tested before the distance is measured. While the ship has no view
        // the whole list is dropped.
        return !cloud || !playerShip.hasView() || SqrDistance(playerShip, cloud) > minCleanupSqrDistance;
    });
}

void CloudsSystem::RefillClouds()
{
    while (CanSpawnCloud() && !respawnPositions.empty()) {
        if (!TryCreateCloud(Random::Pick(respawnPositions) - kRight * gameConfig->cloudGridBorderOffset))
            break;
    }
}

bool CloudsSystem::HasEnteredNewCloud()
{
    const Vec3 from = playerShip.position();
    const Vec3 heading = Normalized(playerShip.rigidbody().value->Velocity());
    // A hit that belongs to no known cloud entity is treated like no hit.
    const std::optional<PhysicsHit> hit = Physics::Linecast(from, from + heading * kProbeLength, cloudLayer);
    const GameEntity cloud = hit ? sceneSystem->GetCloudEntityWithView(hit->object) : GameEntity();
    if (!cloud || Contains(ignoreCloudCollision, cloud))
        return false;
    // Marking the cloud limits it to one repair until ForgetDistantClouds drops it.
    ignoreCloudCollision.push_back(cloud);
    return true;
}

void CloudsSystem::RepairShip()
{
    ZoneObjectStatsComponent& stats = playerShip.zoneObjectStats();
    // The setting is a fraction, and the product is cut to a whole number: 0.25 of 90 gives 22. A
    // ship at 80 then stops at 90. The saved hull gets the same amount and the same cap.
    const int amount = TruncToInt(gameConfig->cloudAddPercHp * stats.maxHp);
    stats.hp = std::min(stats.hp + amount, stats.maxHp);
    playerData->currentShipHp = std::min(playerData->currentShipHp + amount, stats.maxHp);
    factoryGUI->DisplayFloatingTextWorldPos(fmt::format("+{} HP", amount), playerShip.position());
}

} // namespace saltmarrow
