/*
 * Keeps a marker for ships whose distance from the player's ship lies within a configured band, up
 * to a configured number. Each frame first removes the markers that no longer apply, then finds or
 * makes one for each ship in the band and sets it in that ship's direction. The markers are kept
 * in a list, and each names its ship in its own component.
 */
#include "game/sea/guidance/PointOfInterestHUDSystem.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/components/ZoneComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/sea/ships/Afloat.h"

namespace saltmarrow {

void PointOfInterestHUDSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    progressionData = dataProvider->GetProgressionData();
    // Squared to be compared with SqrDistance, which saves a root for each ship: a band of 100 to
    // 200 is kept as 10000 to 40000.
    maxDistance = Squared(gameConfig->pointInterestMinMaxDistance.max);
    minDistance = Squared(gameConfig->pointInterestMinMaxDistance.min);
}

void PointOfInterestHUDSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    // Read here only, so a level gained later counts from the next Initialize.
    enable = progressionData->pirateLevel >= gameConfig->pointInterestMinShipLevel;
}

void PointOfInterestHUDSystem::TearDown()
{
    // Cleared first: without a player's ship no ship is of interest, so the call below removes
    // every marker.
    playerShip = {};
    RemoveStaleMarkers();
}

void PointOfInterestHUDSystem::Execute()
{
    if (!enable)
        return;

    // Before the ships are gone through, so that the places set free can be used in the same
    // frame.
    RemoveStaleMarkers();
    if (!IsAfloat(playerShip)) {
        playerShip = sceneSystem->GetPlayerShip();
        return;
    }

    const Vec3 center = playerShip.position();
    for (GameEntity ship : Entities(GameMatcher::ZoneObjectStats)) {
        if (const GameEntity marker = IsOfInterest(ship) ? MarkerOf(ship) : GameEntity())
            marker.SetPosition(center + Normalized(ship.position() - center) * gameConfig->pointInterestHUDDistance);
    }
}

bool PointOfInterestHUDSystem::IsOfInterest(GameEntity ship) const
{
    if (!IsAfloat(playerShip) || !IsAfloat(ship) || !ship.hasZoneObjectStats())
        return false;
    const float distance = SqrDistance(playerShip, ship);
    // Both ends are left out, so the player's ship, at distance 0 from itself, never gets a
    // marker.
    return minDistance < distance && distance < maxDistance;
}

void PointOfInterestHUDSystem::RemoveStaleMarkers()
{
    for (GameEntity marker : pointOfInterest) {
        if (marker && !IsOfInterest(marker.pointOfInterest().pointEntity))
            marker.Destroy();
    }
    // Also drops markers that were destroyed elsewhere, so MarkerOf can read the component of each
    // one left.
    std::erase_if(pointOfInterest, [](GameEntity marker) { return !marker; });
}

GameEntity PointOfInterestHUDSystem::MarkerOf(GameEntity ship)
{
    for (GameEntity marker : pointOfInterest) {
        if (marker.pointOfInterest().pointEntity == ship)
            return marker;
    }
    // Ships that have a marker keep it; a nearer one without has to wait until a place is free.
    if (Count(pointOfInterest) >= gameConfig->pointInterestMaxAvailable)
        return {};

    const GameEntity marker = factoryEntity->CreateWithView(Constants::PREFAB_POINT_INTEREST_PIVOT);
    // The widget's Setup looks up its icon through this component, so it must be there before
    // AssignHUD.
    marker.AddPointOfInterest({ship});
    pointOfInterest.push_back(marker);
    // A pin only hints at a ship beyond sight, and fades in from nothing, too faint at first for the others to give
    // way to it: it is drawn behind every other widget, so that it never shows through an island's sign or a name.
    hudService->AssignHUD("point_of_interest_hud", marker)->Object()->SetAsFirstSibling();
    return marker;
}

} // namespace saltmarrow
