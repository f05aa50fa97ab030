// The faces of the logic layer. Systems and presenters inject `IGameDataProvider` to read and `IGameServiceLocator` to
// act; only typed commands get `IGameLogic`, which can change things.
#pragma once

#include "game/core/data/DatabaseService.h"
#include "game/core/data/RecordsFwd.h"
#include "game/framework/tiled/TILED_Map.h"
#include "game/sea/logic/GameConfigs.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/logic/LevelLogic.h"
#include "game/sea/logic/PirateLevelLogic.h"
#include "game/sea/logic/ZoneLogic.h"

namespace saltmarrow {

// Reading here does not mean read-only throughout: design data comes back const, but the player,
// progression and mission records come back as mutable pointers, and writing through them changes
// the shared record.
class IGameDataProvider {
public:
    virtual ~IGameDataProvider() = default;

    virtual const IGameConfigs& GameConfigs() = 0;
    virtual const IPirateLevelDataProvider& PirateLevelDataProvider() = 0;
    virtual const IZoneDataProvider& ZoneDataProvider() = 0;
    virtual const ILevelDataProvider& LevelDataProvider() = 0;

    virtual Ptr<saltmarrow::PlayerData> PlayerData() = 0;
    virtual Ptr<saltmarrow::ProgressionData> ProgressionData() = 0;
    virtual Ptr<saltmarrow::MissionProgressionData> MissionProgressionData() = 0;
    virtual Ptr<const saltmarrow::GameConfig> GameConfig() = 0;

    // As `DatabaseService::Get`.
    template <class T>
    auto GetData(std::string_view key)
    {
        // `auto` passes on whatever `Get` returns for T, which differs by type: a string can be
        // used directly as a map path, while a RuntimeLevelData arrives as a Ptr. The call is
        // resolved in this header, so DatabaseService must be a complete type here.
        return Database().Get<T>(key);
    }
    // `type_identity_t` keeps T from being deduced from the default, so the caller has to name it.
    // GetData<std::string>(key, "none") thus yields a std::string and not a character pointer.
    template <class T>
    T GetData(std::string_view key, std::type_identity_t<T> defaultValue)
    {
        return Database().Get<T>(key, std::move(defaultValue));
    }

    virtual Ptr<const ZoneMapData> GetZoneMapDataByZoneAndLayer(std::string_view zoneLevelId,
                                                                std::string_view layerId) = 0;
    virtual Rows<ZoneMapData> GetZoneMapDataByZone(std::string_view zoneLevelId) = 0;
    virtual Ptr<const LevelDetailsData> GetLevelDetailsFromZoneObjectId(std::string_view objectId) = 0;
    virtual Ptr<const LevelDetailsData> GetLevelDetails(std::string_view id) = 0;
    virtual Ptr<const CloudData> GetCloudData(std::string_view objectId) = 0;
    // Empty for a level, of any kind, that has never been saved.
    virtual Ptr<RuntimeLevelData> TryGetRunTimeLevelData(const std::string& zoneId) = 0;

    virtual Ptr<const TILED_Map> GetMap(const std::string& path) = 0;
    virtual TiledLevelData GetGridObjects(const std::string& levelId) = 0;
    // The result maps object ids to positions in tiles, not world units; ZoneLogic converts them
    // before handing them out. One id can have several positions.
    virtual OrderedMap<std::string, std::vector<Vec2>> GetLayerObjects(const std::string& zoneId,
                                                                       std::string_view layer) = 0;

protected:
    // Protected, so that outside readers go through GetData and do not get hold of the database
    // itself.
    virtual DatabaseService& Database() = 0;
};

// The two bases share no common base, so plain multiple inheritance leaves a single, unambiguous
// copy of each.
class IGameLogic : public IGameDataProvider, public IGameServiceLocator {
public:
    virtual IPirateLevelLogic& PirateLevelLogic() = 0;
    virtual IZoneLogic& ZoneLogic() = 0;
    virtual ILevelLogic& LevelLogic() = 0;
};

} // namespace saltmarrow
