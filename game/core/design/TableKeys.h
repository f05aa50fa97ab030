/*
 * Ties a row type to its data-store key at compile time, through specialisations of TableKey. The
 * general template is only declared, so reading TableKey<Row>::value for a row type without an
 * entry here does not compile instead of yielding a wrong key. A row type needs only to be
 * declared at this point, not defined.
 */
#pragma once

#include "game/core/Constants.h"
#include "game/core/data/RecordsFwd.h"

namespace saltmarrow {

// The data-store key of each table that is stored whole. The other tables are stored row by row, under the rows' ids.
template <class Row>
struct TableKey;

// A static constexpr member is implicitly inline, so many source files can include these
// specialisations. The closing semicolon comes from the line that uses the macro.
#define GAME_TABLE_KEY(Row, key)                                                                                       \
    template <>                                                                                                        \
    struct TableKey<Row> {                                                                                             \
        static constexpr const char* value = Constants::key;                                                           \
    }
// The constants do not follow the row names by one pattern: CloudData goes with
// DB_KEY_STAR_CLOUD_ROOT_DATA, so the pairs are spelled out. A second entry for the same row type
// is a redefinition error.
GAME_TABLE_KEY(LevelDetailsData, DB_KEY_LEVEL_DETAILS_DATA_ROOT);
GAME_TABLE_KEY(ZoneMapData, DB_KEY_ZONE_MAP_DATA_ROOT);
GAME_TABLE_KEY(CloudData, DB_KEY_STAR_CLOUD_ROOT_DATA);
GAME_TABLE_KEY(ObjectHUDData, DB_KEY_GAME_OBJECTS_HUD_DATA_ROOT);
GAME_TABLE_KEY(ZoneObjectStatsData, DB_KEY_ZONE_OBJECTS_STATS_DATA_ROOT);
GAME_TABLE_KEY(WeaponStatsData, DB_KEY_WEAPON_STATS_DATA_ROOT);
GAME_TABLE_KEY(MergeComboData, DB_KEY_MERGE_COMBO_DATA_ROOT);
GAME_TABLE_KEY(ItemShopData, DB_KEY_ITEM_SHOP_DATA_ROOT);
GAME_TABLE_KEY(TradeData, DB_KEY_TRADE_DATA_ROOT);
GAME_TABLE_KEY(PirateBlackListData, DB_KEY_PIRATE_BLACK_LIST_DATA_ROOT);
GAME_TABLE_KEY(DialogData, DB_KEY_DIALOG_DATA_ROOT);
GAME_TABLE_KEY(MissionData, DB_KEY_MISSION_DATA_ROOT);
GAME_TABLE_KEY(ExpeditionData, DB_KEY_EXPEDITION_DATA_ROOT);
GAME_TABLE_KEY(ThiefData, DB_KEY_THIEF_DATA_ROOT);
GAME_TABLE_KEY(SideMissionData, DB_KEY_SIDE_MISSION_DATA_ROOT);
GAME_TABLE_KEY(StarMission, DB_KEY_STAR_MISSIONS_ROOT_DATA);
GAME_TABLE_KEY(CrewMembersGotcha, DB_KEY_CREW_MEMBERS_GOTCHA_ROOT_DATA);
GAME_TABLE_KEY(CrewMemberDetails, DB_KEY_CREW_MEMBERS_DETAILS_ROOT_DATA);
#undef GAME_TABLE_KEY

} // namespace saltmarrow
