/*
 * Draws circles around islands, the player's ship and group spawners to show distances from the
 * design data. Two of the systems fetch the game config in Initialize, which must therefore run
 * before their Execute. The third reads each spawner's own record while drawing.
 */
#include "game/debug/RadialDrawerSystems.h"

#include "engine/scene/SceneObject.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ZoneObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/core/Utils.h"

namespace saltmarrow {

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kMagenta{1, 0, 1};
constexpr Color kYellow{1, 1, 0};
// One segment spans 2 degrees.
constexpr int kSegments = 180;

// Equal radii make the ellipse a circle. The entity must have a transform.
void DrawRadius(GameEntity entity, float radius, Color color)
{
    const SceneObject& view = entity.transform();
    Utils::DrawEllipse(view.Position(), view.Up(), view.Forward(), radius, radius, kSegments, color, 0);
}

} // namespace

void IslandRadialDrawerSystem::Initialize()
{
    gameConfig = dataProvider->GetGameConfig();
}

void IslandRadialDrawerSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::ObjectIdentity)) {
        if (entity.typeId() == "island") {
            DrawRadius(entity, gameConfig->minDistanceShipIsland, kRed);
            DrawRadius(entity, gameConfig->minIslandAutoEntranceDistance, kMagenta);
        }
    }
}

void ShipCollectRadialDrawerSystem::Initialize()
{
    gameConfig = dataProvider->GetGameConfig();
}

void ShipCollectRadialDrawerSystem::Execute()
{
    // True at the start, after TearDown and when the ship has lost its view. The ship just found
    // may be missing or lack a view too, so drawing waits until the next pass.
    if (!playerShip.hasView()) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }
    DrawRadius(playerShip, gameConfig->minShipTapCollectDistance, kBlue);
    DrawRadius(playerShip, gameConfig->minShipAutoCollectDistance, kMagenta);
}

void ZoneGroupSpawnerRadialDrawerSystem::Execute()
{
    // Every spawner's objectId must have a ZoneObjectData record, as the radius is read from it
    // directly.
    for (GameEntity spawner : Entities(GameMatcher::GroupSpawner))
        DrawRadius(spawner, database->Get<ZoneObjectData>(spawner.objectId())->groupSpawnRadius, kYellow);
}

} // namespace saltmarrow
