// The states that the screens switch between.
#pragma once

namespace saltmarrow {

struct LevelDetailsData;

namespace GUIStates {

inline constexpr char kLoading[] = "loading_state";
inline constexpr char kLevelHud[] = "level_hud_state";
inline constexpr char kZoneHud[] = "zone_hud_state";
inline constexpr char kArenaHud[] = "arena_hud_state";
inline constexpr char kArenaVictory[] = "arena_victory_state";
inline constexpr char kWorldMap[] = "world_map_state";
inline constexpr char kShop[] = "shop_item_panel_state";
inline constexpr char kBlueprints[] = "blueprint_panel_state";
inline constexpr char kCrewSelection[] = "crew_selection_panel_state";
inline constexpr char kExpeditionChoice[] = "crew_expedition_panel_state";
inline constexpr char kRunningExpeditions[] = "in_progress_expedition_panel_state";
inline constexpr char kMissionTimeline[] = "mission_timeline_state";
inline constexpr char kBlackList[] = "pirate_black_list_state";
inline constexpr char kRespawn[] = "player_ship_respawn_panel_state";

// Where a full-screen panel returns to when it is closed in that level.
const char* HudOf(const LevelDetailsData& level);

} // namespace GUIStates

} // namespace saltmarrow
