/*
 * Decides which systems run in each part of the game and in what order, and which of them get a
 * gesture first. Names in the tables are looked up in the SystemCatalogue, and the objects found
 * are appended to the four groups. SetupGameSystems has to run before SetupGestureSystems, because
 * groups only grow at the end and the gesture services belong last. A name that does not fit its
 * table stops the start with an error.
 */
#include "game/core/startup/GameSystemGroups.h"

#include "engine/base/Error.h"
#include "game/core/startup/SystemCatalogue.h"
#include "game/framework/gesture/GestureService.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"

#include <span>

namespace saltmarrow {

namespace {

// The order of each list is the order of every step. The names are those of the classes bound in bindings/.
// clang-format off
constexpr std::string_view kGlobalSystems[] = {
    "DefaultDataSetupSystem",
    "DataVersionService",
    "DataBindingInitializerSystem",
    "GUIService",
    "IntroTutorialPanelSystem",
    "TutorialService",
    "CameraService",
    "HUD_Service",
    "FactoryGUI",
    "SpriteAtlasService",
    "AutoDestroySystem",
    "LevelLoaderSystem",
    "FSMSystem",
    "PlayerHUDSystem",
    "PlayerShipRespawnPanelSystem",
    "GenericConfirmationPanelSystem",
    "GenericYesNoPanelSystem",
    "SettingsPanelSystem",
    "DialogSystem",
    "MiniMapHUDSystem",
    "CrewSelectionPanelSystem",
    "CurrencyPanelSystem",
    "ShopItemPanelSystem",
    "PirateBlackListPanelSystem",
    "ArenaVictoryPanelSystem",
    "UIFlasherSystem",
    "MissionTimelinePanelSystem",
    "MissionSystem",
    "MissionUpdateCompleteDialogSystem",
    "ExpeditionBuildingSystem",
    "CrewExpeditionPanelSystem",
    "InProgressExpeditionsPanelSystem",
    "CurrencyShopPanelSystem",
    "StarMissionHUDSystem",
    "StarMissionDetailsPanelSystem",
    "ProgressResetPanelSystem",
    "CrewObjectLoaderSystem",
    "GridLevelObjectsLoaderSystem",
    "ZoneLevelObjectsLoaderSystem",
    "TimedCommandSystem",
    "GridRendererSystem",
    "GameBackgroundCalculator",
    "LevelPersistentSystem",
    "SaveNoticeSystem",
    "UIEnablerSystem",
    "ObjectSelectorHUDSystem",
    "ExpeditionStateUpdateSystem",
    "BackgroundSelectorSystem",
    "BanditSpawnerSystem",
    "RescueEncounterSpawnerSystem",
    "EntityFollowSystem",
};

// A name may stand in more than one table: Flasher2DSystem is also in the zone and arena tables,
// StarMissionSystem also in the zone table.
constexpr std::string_view kLevelSystems[] = {
    "CloudSystem",
    "ExtensionsSystem",
    "GridHighlightSystem",
    "ShipHpRegenerationSystem",
    "PinchSystem",
    "DragSystem",
    "OrderListSystem",
    "OrderListArenaStateUpdaterSystem",
    "CrewRendererSystem",
    "CrewControlSystem",
    "ThiefMoveAndRenderSystem",
    "ThiefInstatiationSystem",
    "ThiefChestLootSetupSystem",
    "Flasher2DSystem",
    "DynamicTradeSpawnerSystem",
    "TradeCooldownSystem",
    "StarMissionSystem",
    "SailReminderSystem",
};

// Order matters within the step: the AI thinkers come before ZoneObjectMoverSystem, and shooting,
// bullet movement, hits and destruction follow one another, so a hit can take effect in the same
// step.
constexpr std::string_view kZoneSystems[] = {
    "ZoneObjectStateVFXSystem",
    "PathMarkerSystem",
    "PlayerShipAutoCollectSystem",
    "AIShipFleeThinker",
    "AIShipFighterThinker",
    "ZoneObjectMoverSystem",
    "ShipCameraSystem",
    "IslandLineConnectorSystem",
    "FishingSystem",
    "PlayerShipControlSystem",
    "WeaponShooterSystem",
    "BulletMoveSystem",
    "BulletHitSystem",
    "ZoneObjectHPDestructionSystem",
    "Flasher2DSystem",
    "PlayerShipSpawnerSystem",
    "PointOfInterestHUDSystem",
    "CloudsSystem",
    "StarMissionSystem",
};

// A subset of the zone table without path markers, fleeing ships, island lines, fishing, clouds
// and star missions. The order is its own: PlayerShipSpawnerSystem comes after
// PointOfInterestHUDSystem here and before it in a zone. A system added for zones does not reach
// the arena by itself.
constexpr std::string_view kArenaSystems[] = {
    "ZoneObjectStateVFXSystem",
    "PlayerShipAutoCollectSystem",
    "AIShipFighterThinker",
    "ZoneObjectMoverSystem",
    "ShipCameraSystem",
    "PlayerShipControlSystem",
    "WeaponShooterSystem",
    "BulletMoveSystem",
    "BulletHitSystem",
    "ZoneObjectHPDestructionSystem",
    "Flasher2DSystem",
    "PointOfInterestHUDSystem",
    "PlayerShipSpawnerSystem",
};
// clang-format on

// The first handler of a chain that consumes a gesture wins it.
struct GestureChains {
    std::vector<std::string_view> pinch, drag, touch, hold;
};

// A drag is offered to CrewControlSystem first, and DragSystem sees only what the five before it
// let pass. MergeSystem, ObjectContainerSpeedUpSystem and TapCommandSystem are in none of the
// system tables: they act on gestures without being a step of a group.
const GestureChains kLevelGestures{
    .pinch = {"PinchSystem"},
    .drag = {"CrewControlSystem", "ObjectSelectorHUDSystem", "GridHighlightSystem", "OrderListSystem", "MergeSystem",
             "DragSystem"},
    .touch = {"CrewControlSystem", "ObjectSelectorHUDSystem", "DragSystem", "ObjectContainerSpeedUpSystem",
              "TapCommandSystem"},
    .hold = {"ObjectSelectorHUDSystem"},
};

// Pinch and hold stay empty, so no handler is added for them. For touches TapCommandSystem comes
// before ObjectSelectorHUDSystem, the reverse of the level chain.
const GestureChains kZoneGestures{
    .drag = {"ObjectSelectorHUDSystem", "PlayerShipControlSystem"},
    .touch = {"TapCommandSystem", "ObjectSelectorHUDSystem"},
};

using Roles = SystemCatalogue::Roles;

// The member pointer picks which role of the named object is wanted, and the role's type follows
// from it. With "PinchSystem" and &Roles::pinch it returns the object's pinch role; had the object
// none, the start would fail here with its name instead of a null pointer reaching a group.
template <class Role>
Role* Resolve(const SystemCatalogue& catalogue, std::string_view name, Role* Roles::*role)
{
    Role* object = catalogue.Resolve(name).*role;
    if (!object)
        Fail("{} is listed as an {} but is none", name, TypeName<Role>());
    return object;
}

void Fill(const SystemCatalogue& catalogue, SystemGroup& group, std::span<const std::string_view> names)
{
    // Table order becomes the order in the group.
    for (std::string_view name : names)
        group.Add(*Resolve(catalogue, name, &Roles::system));
}

GestureService* MakeGestureService(const SystemCatalogue& catalogue, const GestureChains& chains)
{
    // Called once per chain set, so the container has to give a new GestureService each time. With
    // a shared one, level and zone handlers would mix in the same chains.
    GestureService& service = catalogue.container.Resolve<GestureService>();
    for (std::string_view name : chains.pinch)
        service.AddPinchHandler(Resolve(catalogue, name, &Roles::pinch));
    for (std::string_view name : chains.drag)
        service.AddDragHandler(Resolve(catalogue, name, &Roles::drag));
    for (std::string_view name : chains.touch)
        service.AddTouchHandler(Resolve(catalogue, name, &Roles::touch));
    for (std::string_view name : chains.hold)
        service.AddTouchHoldHandler(Resolve(catalogue, name, &Roles::hold));
    return &service;
}

} // namespace

void GameSystemGroups::SetupGameSystems(const SystemCatalogue& catalogue)
{
    Fill(catalogue, globalSystems, kGlobalSystems);
    Fill(catalogue, levelSystems, kLevelSystems);
    Fill(catalogue, zoneSystems, kZoneSystems);
    Fill(catalogue, arenaSystems, kArenaSystems);
}

void GameSystemGroups::SetupGestureSystems(const SystemCatalogue& catalogue)
{
    levelGestureService = MakeGestureService(catalogue, kLevelGestures);
    levelSystems.Add(*levelGestureService);

    zoneGestureService = MakeGestureService(catalogue, kZoneGestures);
    zoneSystems.Add(*zoneGestureService);
    // The same object as in the zone group, so a handler added to it later works in both places.
    arenaSystems.Add(*zoneGestureService);

    // Comes last because both pointers must be set. The thief system runs only in the level group,
    // yet it receives the zone service as well.
    ThiefInstatiationSystem& thieves = catalogue.container.Resolve<ThiefInstatiationSystem>();
    thieves.AddGestureService(levelGestureService);
    thieves.AddGestureService(zoneGestureService);
}

} // namespace saltmarrow
