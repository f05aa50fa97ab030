#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

class CommandSystem;
class CrewFSMProvider;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GUIService;
class HUD_Service;
class TILED_DataProvider;
class ThiefFSMProvider;

// Makes the game's entities from their design rows, and cleans up after every entity that is destroyed. A missing row
// or template throws, and leaves no entity behind.
class FactoryEntity final : public Tracked {
public:
    FactoryEntity();

    // Without a view, an entity is only data, and is announced to nobody.
    GameEntity CreateBlankGridObject(const std::string& objectId, bool includeView);
    // A grid object as it is placed in play.
    GameEntity CreateGridObjectExtension(const std::string& objectId);
    GameEntity CreateCell(int row, int column, const std::string& objectId, GameEntity occupant = {});
    GameEntity CreateHighlight(const std::string& templateKey);
    // -1 draws a new unique id.
    GameEntity CreateCrewMember(const std::string& objectId, std::int64_t uniqueId = -1);
    GameEntity CreateThief(Ptr<const ThiefData> thiefData, std::vector<GameEntity> stealItems);

    // An empty zone id is the player's current zone.
    GameEntity CreateZoneObject(const std::string& objectId, const std::string& zoneLevelId, bool includeView = true);
    // An empty list changes nothing.
    void TryAttachWeaponsTo(GameEntity entity, const std::vector<std::string>& weaponIds, float damageModifier);
    GameEntity CreateBullet(Vec3 shootPos, Vec3 targetPos, GameEntity shooter, const WeaponStatsData& weaponStats);
    GameEntity CreateCloud(const std::string& templateKey);

    // Nothing but a pooled view.
    GameEntity CreateWithView(const std::string& templateKey);
    // No entity for an empty id.
    GameEntity CreateVFX(const std::string& vfxId, Vec3 position);

    // True when a spawner held it. That may destroy the spawner.
    bool TryRemoveFromGroupSpawner(GameEntity entity);
    bool TryRemoveFromGroupSpawner(std::int64_t uniqueId);

private:
    // The row, or an error that names it.
    template <class Row>
    Ptr<const Row> Require(const std::string& id);
    // With an identity and a template path, but no view yet.
    GameEntity CreateObject(const ObjectData& data, int level = 0, std::int64_t uniqueId = -1);
    void AddHUDData(GameEntity entity);
    bool IsMinimapNavigator(const std::string& typeId);

    GameEntity CreateGridObject(const GridObjectData& data, bool includeView);
    void AddProduction(GameEntity entity, const GridObjectDataExtension& data);
    void AddShipFittings(GameEntity entity, const GridObjectDataExtension& data);
    void AddRoles(GameEntity entity, const GridObjectDataExtension& data);

    void AddZoneStats(GameEntity entity, const ZoneObjectStatsData& stats, const std::string& zoneId);
    std::string DrawShipName();
    void AddZoneView(GameEntity entity, const std::string& zoneId);
    void StretchOverZone(GameEntity entity, const std::string& zoneId);
    void CreateBulletTrailEntity(GameEntity bullet, const std::string& templateKey);
    void PlayGUIEffect(const VFXData& data, Vec3 position);

    void CleanupEntity(GameEntity entity);
    void TryDestroyZoneEntity(GameEntity entity);
    void OnMemberLeft(GameEntity spawner);

    Inject<DataProviderSystem> dataProvider;
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<ThiefFSMProvider> thiefFSMProvider;
    Inject<CommandSystem> commandSystem;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<DatabaseService> database;
    Inject<HUD_Service> hudService;
    Inject<FactoryGUI> factoryGUI;
    Inject<GUIService> guiService;
};

} // namespace saltmarrow
