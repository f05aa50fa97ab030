#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/routines/Routine.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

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
                                      public IEventListener<std::string> {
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

    bool IsRaiding() const { return static_cast<bool>(raider); }

protected:
    void Awake() override;

private:
    bool IsCooldownOver() const;
    bool HasUnopenedChest() const;
    std::vector<GameEntity> ChooseLoot(const ThiefData& thiefData) const;
    GameEntity LandShip(const std::string& gridShipId);
    bool LeaveShipAtSea(const ThiefData& thiefData, const std::vector<GameEntity>& loot);
    void EnableGestures(bool enable);
    Routine ClosePanels(GameEntity thief);
    Routine SailAway(GameEntity thief);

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
    std::string currentUIState;
    Ptr<PlayerData> playerData;
    Ptr<const GameConfig> gameConfig;
    GameEntity raider;
};

} // namespace saltmarrow
