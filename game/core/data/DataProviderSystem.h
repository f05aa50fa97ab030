#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/design/Table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

class DatabaseService;

// The way to the player's save records and the design tables. Save records are shared and changed in place. A lookup
// that finds nothing gives an empty Ptr, and one that finds several gives the first in table order.
// Include "game/core/data/Records.h", or just the records you read, to look inside the results.
class DataProviderSystem {
public:
    Ptr<const GameConfig> GetGameConfig();
    Ptr<const AIConfig> GetAIConfig();

    // Save records; empty until the first-run defaults have been written.
    Ptr<PlayerData> GetPlayerData();
    Ptr<CurrencyData> GetCurrencyData();
    Ptr<ProgressionData> GetProgressionData();
    Ptr<MissionProgressionData> GetMissionProgressionData();
    Ptr<CrewData> GetCrewData();
    Ptr<ExpeditionProgressionData> GetExpeditionProgressionData();
    Ptr<StarMissionProgressionData> GetStarMissionProgressionData();
    Ptr<ThievesSaveData> GetThievesSaveData();
    void ClearCache();

    // Levels and zones
    Ptr<const LevelDetailsData> GetLevelDetails(std::string_view id);
    Rows<LevelDetailsData> GetAllLevelDetailsByTag(std::string_view tag);
    Ptr<const LevelDetailsData> GetLevelDetailsFromZoneObjectId(std::string_view objectId);
    Ptr<const ZoneMapData> GetZoneMapDataById(std::string_view layerId);
    // The areas that are open at that level.
    Rows<ZoneMapData> GetZoneMapData(int pirateLevel);
    Rows<ZoneMapData> GetZoneMapDataByZone(std::string_view zoneLevelId);
    Ptr<const ZoneMapData> GetZoneMapDataByZoneAndLayer(std::string_view zoneLevelId, std::string_view layerId);
    // Throws for an area without a row.
    IntVector2 GetZoneMapCloudSize(std::string_view zoneLevelId, std::string_view areaCloudId);
    float GetZoneDamageModifier(std::string_view zoneLevelId);
    float GetZoneHPModifier(std::string_view zoneLevelId);
    Ptr<const CloudData> GetCloudData(std::string_view objectId);

    // Objects
    Ptr<const ObjectHUDData> GetObjectHUDData(std::string_view objectId);
    Ptr<const ZoneObjectStatsData> GetZoneObjectStatsData(std::string_view objectId);
    Ptr<const WeaponStatsData> GetWeaponStatsData(std::string_view objectId);
    // 0 for anything but a ship.
    int GetShipLevel(std::string_view objectId);
    Ptr<const MergeComboData> GetMergeComboDataForInput(std::string_view input);
    Rows<MergeComboData> GetMergeComboDataForOutput(std::string_view output);
    bool CanMerge(std::string_view input);
    Ptr<const GridObjectDataExtension> GetObjectIdWithTypeAndLevel(std::string_view typeId, int level);
    // These two give the empty text when there is no such object.
    std::string GetNextObjectId(std::string_view typeId, int level);
    std::string GetObjectIdWithOrderValue(std::string_view typeId, int orderValue);

    // Shop, trade and the arena ladder
    Ptr<const ItemShopData> GetItemShopData(std::string_view objectId);
    Ptr<const TradeData> GetTradeData(std::string_view tradeId);
    Ptr<const TradeData> GetTradeDataForObject(std::string_view objectId);
    Ptr<const PirateBlackListData> GetBlackListData(std::string_view arenaLevelId);
    Ptr<const PirateBlackListData> GetBlackListOpponent(std::string_view opponentId);
    Rows<PirateBlackListData> GetAllPirateBlackListData();

    // Missions, expeditions and encounters
    Rows<DialogData> GetDialogs(std::string_view dialogId);
    Ptr<const MissionData> GetMissionDataFromStep(std::string_view missionStepId);
    Rows<MissionData> GetMissionDatasOfSameId(std::string_view missionId);
    Ptr<const MissionData> GetNextMissionDataFromStep(std::string_view missionStepId);
    Ptr<const ExpeditionData> GetExpeditionData(std::string_view expeditionId);
    Ptr<const ExpeditionData> GetExpeditionDataForGridObject(std::string_view objectId);
    Ptr<const ThiefData> GetThiefData(std::string_view id);
    bool IsGridObjectSideMission(std::string_view gridObjectId);
    Ptr<const StarMission> GetStarMission(std::string_view missionId);

    // Progress
    bool HasDiscovered(std::string_view item);
    // True the first time only.
    bool Discover(std::string_view item);
    bool HasCompletedMissionStep(std::string_view missionStepId);
    bool HasUnlockedCurrentMissionStep();
    bool HasNewMissions();
    bool HasUnlockedBoss();

    // Gold (SC) and gems (HC). Spending does not check the balance; it stops at 0.
    bool HasSC(int amount);
    void SpendSC(int amount);
    void GainSC(int amount);
    bool HasHC(int amount);
    void SpendHC(int amount);
    void GainHC(int amount);

    // Random picks among the rows that suit the pirate level
    Ptr<const ItemShopData> GetWeightedItemShopData(int slotIndex);
    // A crew object id, or the empty text. An empty tag draws from every row.
    std::string GetCrewMemberFromGotcha(std::string_view tag);
    Rows<ThiefData> GetValidThiefData();
    Ptr<const ThiefData> GetRandomThiefData();
    Rows<SideMissionData> GetValidSideMissionData();
    Ptr<const SideMissionData> GetRandomSideMission();
    Ptr<const StarMission> GetValidStarMission(const std::vector<std::string>& ignoreTag = {});

    // A crew member's name, age and story are drawn at the first request and saved.
    Rows<CrewMemberDetails> GetCrewMemberDetails();
    int GetMaxIndexForCrewMembderDetails();
    CrewMemberDetailsIndexes GetCrewMemberDetailsIndexes(std::string_view memberId, std::int64_t uniqueId);
    CrewMemberDetails GetCrewMemberDetails(std::string_view memberId, std::int64_t uniqueId);
    CrewMemberDetails GetCrewMemberDetails(const CrewMemberDetailsIndexes& indexes);

private:
    int PirateLevel();

    Inject<DatabaseService> database;

    Ptr<const GameConfig> gameConfig;
    Ptr<PlayerData> playerData;
    Ptr<CurrencyData> currencyData;
    Ptr<ProgressionData> progressionData;
    Ptr<MissionProgressionData> missionProgressionData;
    Ptr<CrewData> crewData;
    Ptr<ExpeditionProgressionData> expeditionProgressionData;
    Ptr<StarMissionProgressionData> starMissionData;
};

} // namespace saltmarrow
