/*
 * Answers the logic layer's data queries by forwarding them to the data provider, the Tiled map
 * provider or, for runtime level records, the database. It keeps no results of its own, so a
 * repeated call asks the source again. The level and zone logic come through here for their
 * records and maps, which leaves them independent of where the data is held.
 */
#include "game/sea/logic/GameLogic.h"

#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/save/RuntimeLevelData.h"
#include "game/framework/tiled/TILED_DataProvider.h"

namespace saltmarrow {

// The return type is looked up before `GameLogic::` opens the class scope, so it needs no
// `saltmarrow::` here, although the method bears the same name.
Ptr<PlayerData> GameLogic::PlayerData()
{
    return dataProviderSystem->GetPlayerData();
}

Ptr<ProgressionData> GameLogic::ProgressionData()
{
    return dataProviderSystem->GetProgressionData();
}

Ptr<MissionProgressionData> GameLogic::MissionProgressionData()
{
    return dataProviderSystem->GetMissionProgressionData();
}

Ptr<const GameConfig> GameLogic::GameConfig()
{
    return dataProviderSystem->GetGameConfig();
}

Ptr<const ZoneMapData> GameLogic::GetZoneMapDataByZoneAndLayer(std::string_view zoneLevelId, std::string_view layerId)
{
    return dataProviderSystem->GetZoneMapDataByZoneAndLayer(zoneLevelId, layerId);
}

Rows<ZoneMapData> GameLogic::GetZoneMapDataByZone(std::string_view zoneLevelId)
{
    return dataProviderSystem->GetZoneMapDataByZone(zoneLevelId);
}

Ptr<const LevelDetailsData> GameLogic::GetLevelDetailsFromZoneObjectId(std::string_view objectId)
{
    return dataProviderSystem->GetLevelDetailsFromZoneObjectId(objectId);
}

Ptr<const LevelDetailsData> GameLogic::GetLevelDetails(std::string_view id)
{
    return dataProviderSystem->GetLevelDetails(id);
}

Ptr<const CloudData> GameLogic::GetCloudData(std::string_view objectId)
{
    return dataProviderSystem->GetCloudData(objectId);
}

Ptr<RuntimeLevelData> GameLogic::TryGetRunTimeLevelData(const std::string& zoneId)
{
    // Saves are stored under a common prefix followed by the id. LevelLogic passes level ids and
    // ZoneLogic zone ids, so both kinds share this key scheme.
    return GetData<RuntimeLevelData>(Constants::DB_KEY_RUNTIME_LEVEL_PREFIX + zoneId);
}

Ptr<const TILED_Map> GameLogic::GetMap(const std::string& path)
{
    return tiledDataProvider->GetMap(path);
}

TiledLevelData GameLogic::GetGridObjects(const std::string& levelId)
{
    return tiledDataProvider->GetGridObjects(levelId);
}

// The map is returned by value, so ZoneLogic can index its result freely without touching the
// provider's data.
OrderedMap<std::string, std::vector<Vec2>> GameLogic::GetLayerObjects(const std::string& zoneId, std::string_view layer)
{
    return tiledDataProvider->GetLayerObjects(zoneId, layer);
}

} // namespace saltmarrow
