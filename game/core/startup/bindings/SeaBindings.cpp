/*
 * Registers the systems for sea zones, ships, combat and guidance, and the game logic with the two
 * interfaces it stands for. Nearly everything is a single object shared by the groups that name
 * it. The catalogue stores a resolver for each class name, while the interfaces go straight to the
 * container.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/sea/combat/AIShipThinkers.h"
#include "game/sea/combat/BulletHitSystem.h"
#include "game/sea/combat/BulletMoveSystem.h"
#include "game/sea/combat/WeaponShooterSystem.h"
#include "game/sea/combat/ZoneObjectHPDestructionSystem.h"
#include "game/sea/combat/ZoneObjectStateVFXSystem.h"
#include "game/sea/guidance/PathMarkerSystem.h"
#include "game/sea/guidance/PointOfInterestHUDSystem.h"
#include "game/sea/guidance/SailReminderSystem.h"
#include "game/sea/logic/GameLogic.h"
#include "game/sea/ships/ExtensionsSystem.h"
#include "game/sea/ships/FishingSystem.h"
#include "game/sea/ships/PlayerShipAutoCollectSystem.h"
#include "game/sea/ships/PlayerShipControlSystem.h"
#include "game/sea/ships/PlayerShipSpawnerSystem.h"
#include "game/sea/ships/ShipCrackedTileSystem.h"
#include "game/sea/ships/ShipHpRegenerationSystem.h"
#include "game/sea/ships/ZoneObjectMoverSystem.h"
#include "game/sea/zones/BackgroundSelectorSystem.h"
#include "game/sea/zones/BanditSpawnerSystem.h"
#include "game/sea/zones/CloudsSystem.h"
#include "game/sea/zones/IslandLineConnectorSystem.h"
#include "game/sea/zones/RescueEncounterSpawnerSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

void BindSeaSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<ZoneLevelObjectsLoaderSystem>();
    catalogue.Single<BackgroundSelectorSystem>();
    catalogue.Single<BanditSpawnerSystem>();
    catalogue.Single<RescueEncounterSpawnerSystem>();
    catalogue.Single<CloudsSystem>();
    catalogue.Single<IslandLineConnectorSystem>();

    catalogue.Single<PlayerShipSpawnerSystem>();
    catalogue.Single<PlayerShipControlSystem>();
    catalogue.Single<ZoneObjectMoverSystem>();
    catalogue.Single<PlayerShipAutoCollectSystem>();
    catalogue.Single<FishingSystem>();
    catalogue.Single<ExtensionsSystem>();
    catalogue.Single<ShipHpRegenerationSystem>();
    catalogue.Single<ShipCrackedTileSystem>();

    // Both thinkers come from AIShipThinkers.h, so neither has a header of its own name.
    catalogue.Single<AIShipFighterThinker>();
    catalogue.Single<AIShipFleeThinker>();
    catalogue.Single<WeaponShooterSystem>();
    catalogue.Single<BulletMoveSystem>();
    catalogue.Single<BulletHitSystem>();
    catalogue.Single<ZoneObjectHPDestructionSystem>();
    // The exception among the combat systems: each resolution makes a new object, so groups that
    // name it do not share what it keeps in its fields.
    catalogue.PerResolution<ZoneObjectStateVFXSystem>();

    catalogue.Single<PathMarkerSystem>();
    catalogue.Single<PointOfInterestHUDSystem>();
    catalogue.Single<SailReminderSystem>();

    catalogue.Single<GameLogic>();
    // These two lines pass the catalogue by and bind in the container itself. Code that asks for
    // either interface is served by GameLogic without including it, but SystemCatalogue::Resolve
    // knows only the name GameLogic and throws for the interface names. GameLogic has to derive
    // from both interfaces.
    catalogue.container.BindInterface<IGameDataProvider, GameLogic>();
    catalogue.container.BindInterface<IGameServiceLocator, GameLogic>();
}

} // namespace saltmarrow
