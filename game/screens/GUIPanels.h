// The ids of the panels that code opens or fills, as gui_config_data.json lists them.
#pragma once

namespace saltmarrow::GUIPanels {

// Around the level
inline constexpr char kLevelHud[] = "level_hud";
// GUIStates has a constant of the same name that holds "zone_hud_state". Both are character
// arrays, so the compiler accepts one in place of the other, and the namespace has to be right.
inline constexpr char kZoneHud[] = "zone_hud";
inline constexpr char kArenaHud[] = "arena_hud";
inline constexpr char kMiniMap[] = "mini_map";
inline constexpr char kMissionHud[] = "mission_hud";
inline constexpr char kStarMissionHud[] = "star_mission_hud";
inline constexpr char kSettingsHud[] = "settings_hud";
inline constexpr char kCurrencyHud[] = "currency_hud";
inline constexpr char kPirateLevelHud[] = "pirate_level_hud";
// Endings vary even within a group, as here and in "mini_map", so an id has to be copied from the
// config and not built from the constant's name.
inline constexpr char kFlyingFeedback[] = "flying_feedback_ui";

// Screens, each with a state of its own
inline constexpr char kWorldMap[] = "zone_map_panel";
// The shop's state id, "shop_item_panel_state", has the first two words the other way round.
inline constexpr char kItemShop[] = "item_shop_panel";
inline constexpr char kCurrencyShop[] = "currency_shop_panel";
// The state id in GUIStates is this one with "_state" added. The same holds for the two expedition
// panels and the respawn panel, while the mission timeline, black list and arena victory states
// drop "_panel" first.
inline constexpr char kCrewSelection[] = "crew_selection_panel";
inline constexpr char kExpeditionChoice[] = "crew_expedition_panel";
inline constexpr char kRunningExpeditions[] = "in_progress_expedition_panel";
inline constexpr char kMissionTimeline[] = "mission_timeline_panel";
inline constexpr char kBlackList[] = "pirate_black_list_panel";
inline constexpr char kArenaVictory[] = "arena_victory_panel";
inline constexpr char kRespawn[] = "player_ship_respawn_panel";

// Dialogs and pop-ups
inline constexpr char kMissionStarted[] = "mission_started_dialog";
inline constexpr char kMissionUpdated[] = "mission_updated_dialog";
inline constexpr char kMissionCompleted[] = "mission_completed_dialog";
inline constexpr char kWorldMapInfo[] = "zone_map_info_panel";
inline constexpr char kIslandDetails[] = "island_details_panel";
inline constexpr char kCrewMemberCard[] = "crew_member_card_panel";
inline constexpr char kStarMissionDetails[] = "star_mission_details";
inline constexpr char kPirateLevelInfo[] = "pirate_level_info_ui";
// The capital U is part of the id and has to match the config.
inline constexpr char kPirateLevelUp[] = "pirate_levelUp_dialog";
inline constexpr char kSettings[] = "settings_panel";
inline constexpr char kDialogs[] = "dialogs_panel";
inline constexpr char kYesNo[] = "generic_yes_no_panel";
inline constexpr char kConfirmation[] = "generic_confirmation_panel";
inline constexpr char kIntroTutorial[] = "intro_tutorial_panel";
inline constexpr char kProgressReset[] = "progress_reset_panel";
inline constexpr char kSaveNotice[] = "save_notice";

} // namespace saltmarrow::GUIPanels
