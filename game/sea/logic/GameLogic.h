// Owns the logic layer: the rules that work on the saved records alone, and never touch an entity.
#pragma once

#include "engine/di/Inject.h"
#include "game/sea/logic/IGameLogic.h"

namespace saltmarrow {

class DataProviderSystem;
class TILED_DataProvider;

// Ties the layer together: the logic members call back into this object for data and services
// instead of knowing one another. They hold references to it, so it must outlive them and stay
// where it is; a copied logic member would still refer to the object it was built for.
class GameLogic final : public IGameLogic {
public:
    IPirateLevelLogic& PirateLevelLogic() override { return pirateLevelLogic; }
    IZoneLogic& ZoneLogic() override { return zoneLogic; }
    ILevelLogic& LevelLogic() override { return levelLogic; }

    // The return type is narrower than the interface's `const IGameConfigs&`. Holders of a
    // GameLogic can fill the config list, while readers behind IGameDataProvider see it as const.
    saltmarrow::GameConfigs& GameConfigs() override { return gameConfigs; }
    // The data provider getters return the same objects as the logic getters above, seen through
    // their const reading interfaces, so changes made by a command show up here at once.
    const IPirateLevelDataProvider& PirateLevelDataProvider() override { return pirateLevelLogic; }
    const IZoneDataProvider& ZoneDataProvider() override { return zoneLogic; }
    const ILevelDataProvider& LevelDataProvider() override { return levelLogic; }
    // The qualification is needed because the method hides the type of the same name inside the
    // class.
    Ptr<saltmarrow::PlayerData> PlayerData() override;
    Ptr<saltmarrow::ProgressionData> ProgressionData() override;
    Ptr<saltmarrow::MissionProgressionData> MissionProgressionData() override;
    Ptr<const saltmarrow::GameConfig> GameConfig() override;
    Ptr<const ZoneMapData> GetZoneMapDataByZoneAndLayer(std::string_view zoneLevelId,
                                                        std::string_view layerId) override;
    Rows<ZoneMapData> GetZoneMapDataByZone(std::string_view zoneLevelId) override;
    Ptr<const LevelDetailsData> GetLevelDetailsFromZoneObjectId(std::string_view objectId) override;
    Ptr<const LevelDetailsData> GetLevelDetails(std::string_view id) override;
    Ptr<const CloudData> GetCloudData(std::string_view objectId) override;
    Ptr<RuntimeLevelData> TryGetRunTimeLevelData(const std::string& zoneId) override;
    Ptr<const TILED_Map> GetMap(const std::string& path) override;
    TiledLevelData GetGridObjects(const std::string& levelId) override;
    OrderedMap<std::string, std::vector<Vec2>> GetLayerObjects(const std::string& zoneId,
                                                               std::string_view layer) override;

    IMessageBrokerService& MessageBrokerService() override { return messageBrokerService; }
    ICommandService& CommandService() override { return commandService; }
    IPoolService& PoolService() override { return poolService; }
    IRoutineService& RoutineService() override { return routineService; }
    // The injected handle is dereferenced here, so injection must be complete before the first
    // call.
    GUIService& UiService() override { return *uiService; }
    saltmarrow::CameraService& CameraService() override { return *cameraService; }

private:
    // Private here, yet the GetData templates in IGameDataProvider still reach it through the
    // virtual call.
    DatabaseService& Database() override { return *database; }

    Inject<DataProviderSystem> dataProviderSystem;
    Inject<DatabaseService> database;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<GUIService> uiService;
    Inject<saltmarrow::CameraService> cameraService;

    saltmarrow::GameConfigs gameConfigs;
    saltmarrow::MessageBrokerService messageBrokerService;
    saltmarrow::CommandService commandService{*this};
    saltmarrow::PoolService poolService;
    saltmarrow::RoutineService routineService;
    // `*this` is still under construction at this point. PirateLevelLogic and LevelLogic merely
    // store the reference; using it in a constructor would reach members not yet built. The logic
    // members come after the configs and services they use, so they are also destroyed before
    // them.
    saltmarrow::PirateLevelLogic pirateLevelLogic{*this};
    saltmarrow::ZoneLogic zoneLogic{*this};
    saltmarrow::LevelLogic levelLogic{*this};
};

} // namespace saltmarrow
