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
    "UIEnablerSystem",
    "ObjectSelectorHUDSystem",
    "ExpeditionStateUpdateSystem",
    "BackgroundSelectorSystem",
    "BanditSpawnerSystem",
    "RescueEncounterSpawnerSystem",
    "EntityFollowSystem",
};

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

const GestureChains kLevelGestures{
    .pinch = {"PinchSystem"},
    .drag = {"CrewControlSystem", "ObjectSelectorHUDSystem", "GridHighlightSystem", "OrderListSystem", "MergeSystem",
             "DragSystem"},
    .touch = {"CrewControlSystem", "ObjectSelectorHUDSystem", "DragSystem", "ObjectContainerSpeedUpSystem",
              "TapCommandSystem"},
    .hold = {"ObjectSelectorHUDSystem"},
};

const GestureChains kZoneGestures{
    .drag = {"ObjectSelectorHUDSystem", "PlayerShipControlSystem"},
    .touch = {"TapCommandSystem", "ObjectSelectorHUDSystem"},
};

using Roles = SystemCatalogue::Roles;

class Builder {
public:
    Builder(const SystemCatalogue& catalogue, std::vector<std::string>& unboundNames)
        : catalogue(catalogue), unboundNames(unboundNames)
    {
    }

    void Fill(SystemGroup& group, std::span<const std::string_view> names)
    {
        for (ISystem* system : Resolve(names, &Roles::system))
            group.Add(*system);
    }

    GestureService* MakeGestureService(const GestureChains& chains)
    {
        GestureService& service = catalogue.container.Resolve<GestureService>();
        for (IPinchHandler* handler : Resolve(chains.pinch, &Roles::pinch))
            service.AddPinchHandler(handler);
        for (IDragHandler* handler : Resolve(chains.drag, &Roles::drag))
            service.AddDragHandler(handler);
        for (ITouchHandler* handler : Resolve(chains.touch, &Roles::touch))
            service.AddTouchHandler(handler);
        for (ITouchHoldHandler* handler : Resolve(chains.hold, &Roles::hold))
            service.AddTouchHoldHandler(handler);
        return &service;
    }

private:
    template <class Role>
    std::vector<Role*> Resolve(std::span<const std::string_view> names, Role* Roles::*role)
    {
        std::vector<Role*> objects;
        for (std::string_view name : names) {
            if (!catalogue.Has(name))
                unboundNames.emplace_back(name);
            else if (Role* object = catalogue.Resolve(name).*role)
                objects.push_back(object);
            else
                Fail("{} is listed as an {} but is none", name, TypeName<Role>());
        }
        return objects;
    }

    const SystemCatalogue& catalogue;
    std::vector<std::string>& unboundNames;
};

} // namespace

void GameSystemGroups::SetupGameSystems(const SystemCatalogue& catalogue)
{
    Builder builder(catalogue, unboundNames);
    builder.Fill(globalSystems, kGlobalSystems);
    builder.Fill(levelSystems, kLevelSystems);
    builder.Fill(zoneSystems, kZoneSystems);
    builder.Fill(arenaSystems, kArenaSystems);
}

void GameSystemGroups::SetupGestureSystems(const SystemCatalogue& catalogue)
{
    Builder builder(catalogue, unboundNames);
    levelGestureService = builder.MakeGestureService(kLevelGestures);
    levelSystems.Add(*levelGestureService);

    zoneGestureService = builder.MakeGestureService(kZoneGestures);
    zoneSystems.Add(*zoneGestureService);
    arenaSystems.Add(*zoneGestureService);

    ThiefInstatiationSystem& thieves = catalogue.container.Resolve<ThiefInstatiationSystem>();
    thieves.AddGestureService(levelGestureService);
    thieves.AddGestureService(zoneGestureService);
}

} // namespace saltmarrow
