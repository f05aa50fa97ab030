/*
 * Lets a header name a record in a pointer, a reference or a function signature without including
 * the file that defines it. Reading a field, creating a record, or calling DatabaseService::Get or
 * Find with one still needs the full definition. A name must match its definition in this
 * namespace: one left behind after a rename still compiles, as a separate type without a body,
 * until some code needs it complete.
 */
#pragma once

// Forward declarations of the design and save records.
namespace saltmarrow {

struct AIConfig;
struct ActiveShopItem;
struct ActiveStarMission;
struct ActiveThief;
struct ApplicationConfig;
struct Asset;
struct CloudData;
struct CommandData;
struct CrewData;
struct CrewMemberData;
struct CrewMemberDetails;
struct CrewMemberDetailsIndexes;
struct CrewMembersGotcha;
struct CrewObjectData;
struct CurrencyData;
struct DialogData;
struct ExpeditionData;
struct ExpeditionInProgress;
struct ExpeditionProgressionData;
struct GameConfig;
struct GridObjectData;
struct GridObjectDataExtension;
struct GridSettings;
struct ItemShopData;
struct LevelDetailsData;
struct LootData;
struct MergeComboData;
struct MissionData;
struct MissionProgressionData;
struct ObjectData;
struct ObjectHUDData;
struct OrderListData;
struct PirateBlackListData;
struct PirateLevelConfig;
struct PlayerCrewMember;
struct PlayerData;
struct ProgressionData;
struct RuntimeGridObjectData;
struct RuntimeLevelData;
struct RuntimeOrderData;
struct RuntimeZoneObjectData;
struct SideMissionData;
struct StarMission;
struct StarMissionProgressionData;
struct ThiefData;
struct ThievesSaveData;
struct TradeData;
struct VFXData;
struct WeaponStatsData;
struct ZoneMapData;
struct ZoneObjectData;
struct ZoneObjectStatsData;
struct ZoneRescueEncounterData;
struct ZoneShipwreckEncounterData;

} // namespace saltmarrow
