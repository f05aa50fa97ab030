#pragma once

#include "engine/base/Delegate.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/save/CrewData.h"

#include <string>
#include <vector>

namespace saltmarrow {

class CameraService;
class CrewObjectLoaderSystem;
class DataBindingService;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GUIService;
class GridLevelObjectsLoaderSystem;
class GridService;
class LevelPersistentSystem;
class TILED_MapReader;
class ZoneLevelObjectsLoaderSystem;
struct GridData;

// Takes the player from one level to the next: saves and clears the old one, and builds the new one.
class LevelLoaderSystem final : public IInitializeSystem {
public:
    void Initialize() override;

    // Returns at once; the switch follows behind the loading screen. Asked again meanwhile, it goes on to the later
    // level afterwards.
    void LoadLevelWithLoadingScreen(std::string levelId, bool unloadCurrentLevel = true, Action callback = {});
    // Unloads nothing. An unknown id changes nothing.
    void LoadLevel(std::string levelId);
    void UnloadAndSaveLevel(bool save);

    // New cells for a level's map, laid out as the grids of `host` are.
    Ptr<GridData> ReadGrid(const std::string& levelId, const LevelDetailsData& host);

private:
    void LoadLevelSequence(const std::string& levelId, bool unloadCurrentLevel, const Action& callback);
    void RecordArrival(const LevelDetailsData& level);
    void TryLoadGridLevel(const LevelDetailsData& level);
    void TryLoadShipGridLevelInIsland(const LevelDetailsData& level);
    void SetupCamera(const LevelDetailsData& level);
    void SayWhoWasLeftBehind();

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<DataBindingService> dataBinding;
    Inject<GUIService> guiService;
    Inject<CameraService> cameraService;
    Inject<TILED_MapReader> mapReader;
    Inject<GridService> gridService;
    Inject<LevelPersistentSystem> levelPersistent;
    Inject<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Inject<CrewObjectLoaderSystem> crewObjectLoader;
    Inject<FactoryGUI> factoryGUI;

    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
    Ptr<const GameConfig> gameConfig;
    // Those who waited to be hired on the level just left, and whom it did not keep.
    std::vector<PlayerCrewMember> leftBehind;
};

} // namespace saltmarrow
