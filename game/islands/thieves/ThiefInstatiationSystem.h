#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryEntity;
class GUIService;
class GestureService;
class GridService;
class HUD_Service;
class SceneSystem;
class ZoneLevelObjectsLoaderSystem;

// Starts a raid when an island is entered or the ship upgraded, and ends it. The player only watches meanwhile; what
// is taken can be won back from the ship that the raid leaves at sea.
class ThiefInstatiationSystem final : public AwakeStateSystem,
                                      public ITearDownSystem,
                                      public IEventListener<std::string>,
                                      public Tracked {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string&, const std::string&) override { StartThief(); }

    // Its gestures are off during a raid.
    void AddGestureService(GestureService* gestureService) { gestureServices.push_back(gestureService); }

    bool CanCreateThiefInstance();
    void StartThief();
    // Raids at once, whatever the conditions. Nothing happens when there is nothing to take or nowhere to land.
    void Steal(Ptr<const ThiefData> thiefData);
    // The thief is back aboard.
    void CompleteThiefScene(GameEntity thief);

    bool IsRaiding() const { return raid.has_value(); }

protected:
    void Awake() override;

private:
    struct Raid {
        GameEntity thief;
        GameEntity ship;
        std::vector<GameEntity> loot;
        std::string currentUIState; // to go back to
        bool isLeaving = false;
    };

    bool IsCooldownOver() const;
    bool HasUnopenedChest() const;
    std::vector<GameEntity> ChooseLoot(const ThiefData& thiefData) const;
    GameEntity LandShip(const std::string& gridShipId);
    bool LeaveShipAtSea(const ThiefData& thiefData, const std::vector<GameEntity>& loot);
    void BeginRaid(Ptr<const ThiefData> thiefData, GameEntity ship, const std::vector<GameEntity>& loot);
    Routine ClosePanels();
    Routine SailAway();
    void EndRaid();
    void EnableGestures(bool enable);

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;
    Inject<SceneSystem> sceneSystem;
    Inject<GridService> gridService;
    Inject<FactoryEntity> factoryEntity;
    Inject<CommandSystem> commandSystem;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Inject<DatabaseService> database;
    Inject<HUD_Service> hudService;

    std::vector<GestureService*> gestureServices;
    Ptr<PlayerData> playerData;
    Ptr<const GameConfig> gameConfig;
    std::optional<Raid> raid;
};

} // namespace saltmarrow
