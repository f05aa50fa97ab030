/*
 * Looks each frame for ships whose hit points have run out, reports each kill to the analytics and
 * the star missions, and then starts its destruction. The mark that Sink sets takes a ship out of
 * the list for later frames, so that it is reported once.
 */
#include "game/sea/combat/ZoneObjectHPDestructionSystem.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

void ZoneObjectHPDestructionSystem::Execute()
{
    using namespace GameMatcher;
    // One ship's destroy command may take others of the list with it.
    for (GameEntity ship : Entities(AllOf(ZoneObject, ZoneObjectStats).NoneOf(DestroyZoneEntity))) {
        if (ship && ship.zoneObjectStats().hp <= 0) {
            Report(ship);
            Sink(ship);
        }
    }
}

void ZoneObjectHPDestructionSystem::Report(GameEntity ship)
{
    ++(ship.hasWeapons() ? AnalyticTracker::ArmedShipKilled : AnalyticTracker::NonArmedShipKilled);
    if (ship.zoneObjectStats().isPlayer)
        return;
    // One kill may count three times over, for missions that ask for this very object, for its
    // type, or for any ship.
    starMissionSystem->TryUpdateStarMission(Constants::SM_DESTROY_SHIP_OBJECT, 1, ship.objectId(), ship.position());
    starMissionSystem->TryUpdateStarMission(Constants::SM_DESTROY_SHIP_TYPE, 1, ship.typeId(), ship.position());
    starMissionSystem->TryUpdateStarMission(Constants::SM_DESTROY_SHIP_ANY, 1, "", ship.position());
}

void ZoneObjectHPDestructionSystem::Sink(GameEntity ship)
{
    // Set before the event and the command, so whatever they run already finds the ship marked.
    ship.SetDestroyZoneEntity(true);
    if (ship.isDamageable())
        EventDispatcherService<GameEntity>::Dispatch(Constants::EVENT_ENTITY_DAMAGEABLE_DESTRUCTION, ship);
    commandSystem->DestroyAfter(ship, [&] {
        if (ship.hasCommand())
            commandSystem->Execute({}, ship.command().onDestroyCommand, ship);
    });
}

} // namespace saltmarrow
