// The cheats of debug builds. The console calls them; the keyboard would too, if a group ran this system.
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"

#include <string>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class DynamicTradeSpawnerSystem;
class IGameDataProvider;
class IntroTutorialPanelSystem;
class LevelLoaderSystem;
class LevelPersistentSystem;
class OrderListSystem;
class SideMissionInstatiationSystem;
class ThiefInstatiationSystem;

class ShortcutSystem final : public IExecuteSystem {
public:
    // Runs the cheat of a key pressed with Shift.
    void Execute() override;

    // Switches fast-forward on or off. Nothing is saved while it is on.
    void ScaleTime();
    void ForceFillAllOrders();
    void UnlockAllIslands();
    void VisitAllIslands();
    void EnableWorldMap();
    void DestroyAllEnemyShips();
    void Add100000SC();
    void Add10000HC();
    void ForceCompleteCurrentMissionStep();
    void CompleteAllExpeditions();
    void ResetThief();
    void ResetSideMission();
    void ResetBandits();
    void ResetCrackedTiles();
    void SpawnZoneMapPiece();
    void JumpToZone1();
    void CompleteAllTutorials();
    void ReduceTimersRemainingTime();
    void UnlockArena();
    void ResetShipwreckEncounter();
    void ResetRescueEncounter();
    void ResetDynamicTrade();

    // Without a loading screen.
    void GoToLevel(std::string levelId);
    void SpawnOnGrid(const std::string& objectId);
    void SpawnCrew(const std::string& objectId);
    void ClearAllIslandsFog();

private:
    // Thieves and side missions wait while the player has news to look at.
    void DismissNews();

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<IGameDataProvider> logic;
    Inject<CommandSystem> commandSystem;
    Inject<OrderListSystem> orderListSystem;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<LevelPersistentSystem> levelPersistent;
    Inject<IntroTutorialPanelSystem> introPanel;
    Inject<ThiefInstatiationSystem> thiefInstatiation;
    Inject<SideMissionInstatiationSystem> sideMissionInstatiation;
    Inject<DynamicTradeSpawnerSystem> dynamicTradeSpawnerSystem;
};

} // namespace saltmarrow
