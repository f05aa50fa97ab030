/*
 * Gives one shared name to each string and number that separate parts of the game must agree on:
 * store keys, command and event names, state-machine events, prefab and layer names, cell and
 * object types, timings and limits. Nothing here runs or holds changing state. Code that writes a
 * key and code that reads it both use the same constant, so a misspelt name stops the build
 * instead of quietly failing to match. The constants are inline constexpr, so all source files
 * that include the header share one object for each, and no .cpp file has to define them.
 */
#pragma once

// The game's shared vocabulary. Ids that only one screen or HUD uses are kept beside that screen or HUD.
namespace saltmarrow::Constants {

// Data-store keys, effect ids and map layer names
inline constexpr char DB_KEY_DEFAULT_DATA[] = "default_data";
// These are char arrays, so == between two of them compares addresses, not letters. One side of a
// comparison has to be a std::string or std::string_view.
inline constexpr char DB_KEY_RESET_PROGRESS[] = "reset_progress";
// The identifier says OBJECT_DATA while the text says grid_objects_data. Search for the text as
// well as the identifier when tracing a key.
inline constexpr char DB_KEY_OBJECT_DATA[] = "grid_objects_data";
inline constexpr char DB_KEY_TILE_DATA[] = "tile_objects_data";
inline constexpr char DB_KEY_GAME_CONFIG[] = "game_config_data";
inline constexpr char DB_KEY_AI_CONFIG[] = "ai_config_data";
// The default_ keys differ from game_config_data and ai_config_data above, so a default config and
// a current one can be stored side by side without one replacing the other.
inline constexpr char DB_KEY_DEFAULT_GAME_CONFIG[] = "default_game_config";
inline constexpr char DB_KEY_DEFAULT_AI_CONFIG[] = "default_ai_config";
inline constexpr char DB_KEY_VFX_DATA[] = "vfx_data";
inline constexpr char DB_KEY_COMMAND_DATA[] = "command_data";
inline constexpr char DB_KEY_MERGE_COMBO_DATA[] = "merge_combo_data";
inline constexpr char DB_KEY_ORDER_LIST_DATA[] = "order_list_data";
// The text does not follow from the identifier: it ends in unlock and has no _data.
inline constexpr char DB_KEY_ZONE_MAP_DATA[] = "zone_map_unlock";
// Many keys come as a pair, a plain one and one whose text ends in _root. They are different
// strings and so address different entries; take care which of the two a call is given.
inline constexpr char DB_KEY_ZONE_MAP_DATA_ROOT[] = "zone_map_unlock_root";
// A root key is not always the plain key plus _root: merge_combo_data goes with merge_combo_root,
// while trade_data goes with trade_data_root. Use the constant and do not build the root key by
// appending.
inline constexpr char DB_KEY_MERGE_COMBO_DATA_ROOT[] = "merge_combo_root";
inline constexpr char DB_KEY_PLAYER_DATA[] = "player_data";
inline constexpr char DB_KEY_CURRENCY_DATA[] = "currency_data";
inline constexpr char DB_KEY_PROGRESSION_DATA[] = "progression_data";
inline constexpr char DB_KEY_MISSION_PROGRESSION_DATA[] = "mission_progression_data";
inline constexpr char DB_KEY_CREW_DATA[] = "crew_data";
inline constexpr char DB_KEY_EXPEDITION_PROGRESSION_DATA[] = "expedition_progression_data";
inline constexpr char DB_KEY_STAR_MISSION_PROGRESSION_DATA[] = "star_mission_progression_data";
inline constexpr char DB_KEY_THIEVES_SAVE_DATA[] = "thieves_save_data";
inline constexpr char DB_KEY_LEVEL_DETAILS_DATA[] = "level_details_data";
inline constexpr char DB_KEY_LEVEL_DETAILS_DATA_ROOT[] = "level_details_data_root";
inline constexpr char DB_KEY_GAME_OBJECTS_HUD_DATA[] = "object_hud_data";
inline constexpr char DB_KEY_GAME_OBJECTS_HUD_DATA_ROOT[] = "object_hud_data_root";
inline constexpr char DB_KEY_CREW_MEMBERS_DATA[] = "crew_members_data";
inline constexpr char DB_KEY_ITEM_SHOP_DATA[] = "item_shop_data";
inline constexpr char DB_KEY_PIRATE_BLACK_LIST_DATA[] = "pirate_black_list_data";
inline constexpr char DB_KEY_PIRATE_BLACK_LIST_DATA_ROOT[] = "pirate_black_list_data_root";
inline constexpr char DB_KEY_TRADE_DATA[] = "trade_data";
inline constexpr char DB_KEY_TRADE_DATA_ROOT[] = "trade_data_root";
inline constexpr char DB_KEY_MISSION_DATA[] = "mission_data";
inline constexpr char DB_KEY_MISSION_DATA_ROOT[] = "mission_data_root";
inline constexpr char DB_KEY_EXPEDITION_DATA[] = "expedition_data";
inline constexpr char DB_KEY_EXPEDITION_DATA_ROOT[] = "expedition_data_root";
inline constexpr char DB_KEY_THIEF_DATA[] = "thief_data";
inline constexpr char DB_KEY_THIEF_DATA_ROOT[] = "thief_data_root";
inline constexpr char DB_KEY_SIDE_MISSION_DATA[] = "side_mission_data";
inline constexpr char DB_KEY_SIDE_MISSION_DATA_ROOT[] = "side_mission_data_root";
inline constexpr char DB_KEY_CREW_MEMBERS_GOTCHA_DATA[] = "crew_members_gotcha_data";
// Here ROOT comes before DATA in the identifier, unlike DB_KEY_TRADE_DATA_ROOT, but the text still
// ends in _root.
inline constexpr char DB_KEY_CREW_MEMBERS_GOTCHA_ROOT_DATA[] = "crew_members_gotcha_data_root";
inline constexpr char DB_KEY_CREW_MEMBERS_DETAILS_DATA[] = "crew_members_details_data";
inline constexpr char DB_KEY_CREW_MEMBERS_DETAILS_ROOT_DATA[] = "crew_members_details_data_root";
inline constexpr char DB_KEY_STAR_MISSIONS_DATA[] = "star_mission_data";
// The text is cloud_data, with no star in it, although the identifier has STAR.
inline constexpr char DB_KEY_STAR_CLOUD_DATA[] = "cloud_data";
inline constexpr char DB_KEY_STAR_MISSIONS_ROOT_DATA[] = "star_mission_data_root";
inline constexpr char DB_KEY_STAR_CLOUD_ROOT_DATA[] = "cloud_data_root";
inline constexpr char DB_KEY_LOOT_DATA[] = "loot_data";
inline constexpr char DB_KEY_ZONE_OBJECT_DATA[] = "zone_objects_data";
inline constexpr char DB_KEY_ZONE_OBJECTS_STATS_DATA[] = "zone_objects_stats_data";
inline constexpr char DB_KEY_ZONE_OBJECTS_STATS_DATA_ROOT[] = "zone_objects_stats_data_root";
inline constexpr char DB_KEY_WEAPON_STATS_DATA[] = "weapon_stats_data";
inline constexpr char DB_KEY_WEAPON_STATS_DATA_ROOT[] = "weapon_stats_data_root";
inline constexpr char DB_KEY_DIALOG_DATA[] = "dialog_data";
inline constexpr char DB_KEY_DIALOG_DATA_ROOT[] = "dialog_data_root";
inline constexpr char DB_KEY_ITEM_SHOP_DATA_ROOT[] = "item_shop_data_root";
// From here to floating_gem_fx the values are effect ids, each ending in _fx, even though the
// identifiers share the DB_KEY_ prefix with the data keys.
inline constexpr char DB_KEY_FLOATING_TEXT_VFX[] = "floating_text_fx";
inline constexpr char DB_KEY_SC_FLOATING_TEXT_VFX[] = "sc_floating_text_fx";
inline constexpr char DB_KEY_HC_FLOATING_TEXT_VFX[] = "hc_floating_text_fx";
inline constexpr char DB_KEY_HIT_FLOATING_TEXT_VFX[] = "hit_floating_text_fx";
inline constexpr char DB_KEY_ARMOR_HIT_FLOATING_TEXT_VFX[] = "armor_hit_floating_text_fx";
inline constexpr char DB_KEY_CRIT_HIT_FLOATING_TEXT_VFX[] = "crit_hit_floating_text_fx";
inline constexpr char DB_KEY_COLLECT_CREW_MEMBER_VFX[] = "floating_crew_member_fx";
inline constexpr char DB_KEY_FLOATING_COIN_VFX[] = "floating_coin_fx";
inline constexpr char DB_KEY_FLOATING_GEM_VFX[] = "floating_gem_fx";
inline constexpr char DB_KEY_CURRENT_ARENA_ID[] = "current_arena_id";
inline constexpr char DB_KEY_DID_COMPLETE_ARENA[] = "did_complete_arena";
inline constexpr char DB_KEY_NEW_BLUEPRINTS[] = "new_blueprints";
inline constexpr char DB_KEY_NEW_CREW[] = "new_crew";
inline constexpr char DB_KEY_NEW_SHOP_ITEM[] = "new_shop_item";
// Separate from mission_data and mission_progression_data above. The three look alike, and mixing
// them up compiles without complaint because all are plain text.
inline constexpr char DB_KEY_ACTIVE_MISSION_DATA[] = "active_mission_data";
// The text says onboarding, while the tutorial events and the other tutorial keys say tutorial. A
// text search for one word misses the other.
inline constexpr char DB_KEY_TUTORIAL_ACTIVE[] = "onboarding_active";
inline constexpr char DB_KEY_AUDIO_SETTING[] = "audio_setting";
// A map layer name, not a store key. Case counts when strings are compared, so a layer named
// zoneobjects would not match ZoneObjects.
inline constexpr char DB_KEY_LAYER_TILED_ZONE_OBJECTS[] = "ZoneObjects";
inline constexpr char DB_KEY_APP_CONFIG[] = "app_config_data";
inline constexpr char DB_KEY_GUI[] = "gui_config_data";
inline constexpr char DB_KEY_TUTORIALS[] = "tutorials_data";
inline constexpr char DB_KEY_TUTORIAL_STEPS[] = "tutorial_steps_data";
// The mixed case of TILED_map_dir is part of the key and has to be kept as it is.
inline constexpr char DB_KEY_TILED_MAP_DIR[] = "TILED_map_dir";
inline constexpr char DB_KEY_LAYER_TILED_TILE[] = "Tiles";
inline constexpr char DB_KEY_LAYER_TILED_OBJECTS[] = "Objects";
inline constexpr char DB_KEY_LAYER_TILED_CLOUDS[] = "Clouds";
inline constexpr char DB_KEY_LAYER_TILED_CREW[] = "Crew";
inline constexpr char DB_KEY_LAYER_TILED_BOUNDARY[] = "Boundary";
inline constexpr char DB_KEY_CREW_DETAILS_INDEXES[] = "members_details_indexes";
// AnalyticTracker::SendArenaEvent reads this entry as an int, with 0 as the fallback, and writes
// it back one higher on each arena entry. Other code that uses the key has to keep the value an
// int.
inline constexpr char DB_KEY_LEVEL_INDEX[] = "level_index";
// Meant to be joined with an id: runtime_ and tavern_level_2 give runtime_tavern_level_2. The
// underscore is already in the prefix. Two char arrays cannot be added with +, so turn one into a
// std::string first.
inline constexpr char DB_KEY_RUNTIME_LEVEL_PREFIX[] = "runtime_";
// Ends in its own underscore too, so the id follows directly: purchase_ and camp give
// purchase_camp.
inline constexpr char DB_KEY_PURCHASE_PREFIX[] = "purchase_";

// Command types and payload keys
inline constexpr char COMMAND_SPAWN_ON_GRID[] = "SPAWN_ON_GRID";
inline constexpr char COMMAND_SPAWN_CREW[] = "SPAWN_CREW";
// Also the beginning of SPAWN_IN_ZONE_IN_POSITION, as SPAWN_CREW is of SPAWN_CREW_GOTCHA. Compare
// the whole text, because a starts-with test would take one command for the other.
inline constexpr char COMMAND_SPAWN_IN_ZONE[] = "SPAWN_IN_ZONE";
inline constexpr char COMMAND_OBJ_CONTAINER[] = "OBJ_CONTAINER";
// The text turns the words round to UPDATE_SHIP. It differs from the text of EVENT_UPDATE_SHIP
// only in case, so a comparison that ignores case would confuse the command with the event.
inline constexpr char COMMAND_SHIP_UPDATE[] = "UPDATE_SHIP";
inline constexpr char COMMAND_ENABLE_UI[] = "ENABLE_UI";
inline constexpr char COMMAND_ADD_BLUEPRINT[] = "ADD_BLUEPRINT";
inline constexpr char COMMAND_ASSIGN_LOOT[] = "ASSIGN_LOOT";
inline constexpr char COMMAND_SPAWN_LOOT[] = "SPAWN_LOOT";
inline constexpr char COMMAND_COLLECT_FROM_ZONE[] = "COLLECT_FROM_ZONE";
inline constexpr char COMMAND_START_DIALOG[] = "START_DIALOG";
inline constexpr char COMMAND_COMPLETE_ARENA[] = "COMPLETE_ARENA";
inline constexpr char COMMAND_COLLECT_HC[] = "COLLECT_HC";
inline constexpr char COMMAND_MISSION_TRIGGER[] = "MISSION_TRIGGER";
inline constexpr char COMMAND_COMPLETE_ZONE[] = "COMPLETE_ZONE";
inline constexpr char COMMAND_QUICK_TRAVEL_CHARGE[] = "QUICK_TRAVEL_CHARGE";
inline constexpr char COMMAND_COLLECT_THIEF_CHEST_ZONE[] = "COLLECT_THIEF_CHEST_ZONE";
inline constexpr char COMMAND_SPAWN_UNLOCKED_LOOT[] = "SPAWN_UNLOCKED_LOOT";
inline constexpr char COMMAND_RESTORE_SHIP_HP[] = "RESTORE_SHIP_HP";
inline constexpr char COMMAND_SPAWN_CREW_GOTCHA[] = "SPAWN_CREW_GOTCHA";
inline constexpr char COMMAND_DONT_PERSIST[] = "DONT_PERSIST";
inline constexpr char COMMAND_COLLECT_ZONE_MAP_PIECE[] = "COLLECT_ZONE_MAP_PIECE";
inline constexpr char COMMAND_SPAWN_IN_ISLAND[] = "SPAWN_IN_ISLAND";
inline constexpr char COMMAND_UNLOCK_ZONE_AREA[] = "UNLOCK_ZONE_AREA";
// A key inside a command's payload, not a command type. The PAYLOAD_KEY ending is in the
// identifier only; the text is just ZONE_LOCATION.
inline constexpr char COMMAND_ZONE_LOCATION_PAYLOAD_KEY[] = "ZONE_LOCATION";
inline constexpr char COMMAND_SPAWN_IN_ZONE_IN_POSITION[] = "SPAWN_IN_ZONE_IN_POSITION";
inline constexpr char COMMAND_ISLAND_LOCATION_PAYLOAD_KEY[] = "ISLAND_LOCATION";
inline constexpr char COMMAND_ZONE_LEVEL_ID_PAYLOAD_KEY[] = "ZONE_LEVEL_ID";
inline constexpr char COMMAND_ZONE_AREA_ID_PAYLOAD_KEY[] = "ZONE_AREA_ID";

// Game events
inline constexpr char EVENT_ENTITY_START_DRAG[] = "start_drag";
inline constexpr char EVENT_ENTITY_END_DRAG[] = "end_drag";
inline constexpr char EVENT_ENTITY_CANCEL_DRAG[] = "cancel_drag";
inline constexpr char EVENT_ENTITY_TAP_UP[] = "tap_up";
inline constexpr char EVENT_ENTITY_TAP_DOWN[] = "tap_down";
inline constexpr char EVENT_ENTITY_TAP_NOTHING[] = "tap_nothing";
inline constexpr char EVENT_ENTITY_DOUBLE_TAP[] = "double_tap";
// create_game_grid_entity, create_grid_entity and create_cell_entity are three separate events.
// Sender and listener must use the same constant, or the event goes by unheard.
inline constexpr char EVENT_GAME_GRID_ENTITY_CREATION[] = "create_game_grid_entity";
inline constexpr char EVENT_CREW_ENTITY_CREATION[] = "create_crew_entity";
inline constexpr char EVENT_THIEF_ENTITY_CREATION[] = "create_thief_entity";
inline constexpr char EVENT_DISCOVERY_GAME_OBJECT[] = "discover_game_object";
inline constexpr char EVENT_GRID_POSITION_GAME_ENTITY[] = "grid_position_game_entity";
inline constexpr char EVENT_LOAD_LEVEL[] = "load_level";
inline constexpr char EVENT_SWITCH_SYSTEM[] = "switch_system";
inline constexpr char EVENT_TOUCH_SELECTED_GAME_ENTITY[] = "touch_selected_game_entity";
inline constexpr char EVENT_ZONE_ENTITY_CREATION[] = "create_zone_entity";
inline constexpr char EVENT_ENTITY_DROP_TO_CELL[] = "entity_drop_to_cell";
inline constexpr char EVENT_UPDATE_MISSION[] = "update_mission";
inline constexpr char EVENT_UPDATE_SHIP[] = "update_ship";
inline constexpr char EVENT_ENTITY_ORDER_USE[] = "entity_order_use";
inline constexpr char EVENT_ENTITY_MERGE[] = "entity_merge";
inline constexpr char EVENT_GRID_ENTITY_CREATION[] = "create_grid_entity";
inline constexpr char EVENT_CELL_ENTITY_CREATION[] = "create_cell_entity";
// The text names a grid entity, although the identifier says only ENTITY. Damageable entities have
// a separate event on the next line.
inline constexpr char EVENT_ENTITY_DESTRUCTION[] = "destroy_grid_entity";
inline constexpr char EVENT_ENTITY_DAMAGEABLE_DESTRUCTION[] = "destroy_damageable_entity";
inline constexpr char EVENT_TUT_INIT[] = "tutorial_init";
inline constexpr char EVENT_TUT_STEP_COMPLETE[] = "tutorial_step_complete";

// Level system groups
inline constexpr char KEY_LEVEL_SYSTEM[] = "level_systems";
inline constexpr char KEY_ZONE_SYSTEM[] = "zone_systems";
inline constexpr char KEY_ARENA_SYSTEM[] = "arena_systems";

// Paths
inline constexpr char PATH_APP_CONFIG[] = "Data/app_config_data";
// The paths in this group have no file extension. Where a file name is needed, JSON_FILE_EXTENSION
// supplies the dot as well: Data/app_config_data becomes Data/app_config_data.json.
inline constexpr char PATH_VERSION_LOG[] = "version_log";
inline constexpr char PATH_PIRATE_LEVEL_DATA[] = "Data/pirate_level_data";

// Delays, durations, special levels and the reference frame
inline constexpr float UNLOADING_DELAY = 0.1f;
inline constexpr float LOADING_ANIM_LENGTH = 0.1f;
// Whole seconds, as integers: 2 * 60 = 120 here, 5 * 60 = 300 and 5 * 60 * 60 = 18000 below.
// Dividing one by another integer drops the remainder.
inline constexpr int TWO_MINUTES_IN_SECONDS = 120;
inline constexpr int FIVE_MINUTES_IN_SECONDS = 300;
inline constexpr int FIVE_HOURS_IN_SECONDS = 18000;
inline constexpr int TWO_HOURS_IN_SECONDS = 7200;
inline constexpr int MIN_SPEED_UP_SECONDS_FOR_QUICKFILL = 31;
inline constexpr char TAVERN_SAVE_LEVEL_ID[] = "tavern_level_2";
inline constexpr char CAMP_LEVEL_ID[] = "camp_island_level";
// As a float it keeps the fraction when a level is divided by it: 3 / 5.0f is 0.6, where 3 / 5 in
// integers would be 0.
inline constexpr float MAX_STAR_LEVEL = 5.0f;
inline constexpr char ENABLE_CREW_EXPEDITION_COMMAND_OUTPUT[] = "level_hud.crew_expedition";
inline constexpr char LEVEL_TAG_SHIP_WRECK[] = "ship_wreck";
inline constexpr char TEXTURE_MAP_FOREGROUND[] = "map_foreground_texture";
inline constexpr float SCREEN_WIDTH = 1920.0f;
inline constexpr float SCREEN_HEIGHT = 1080.0f;
// The dot is included, so appending another one would give a name with two.
inline constexpr char JSON_FILE_EXTENSION[] = ".json";

// Crew and thief state-machine events
inline constexpr char STATE_EVENT_CREW_SELECT[] = "select";
inline constexpr char STATE_EVENT_CREW_UNSELECT[] = "unselect";
inline constexpr char STATE_EVENT_CREW_HIRE[] = "hire";
inline constexpr char STATE_EVENT_CREW_GOTO_HARVEST[] = "goto_harvest";
// harvest is also part of goto_harvest and harvest_finish, which are events of their own, so these
// have to be matched as whole words.
inline constexpr char STATE_EVENT_CREW_HARVEST[] = "harvest";
inline constexpr char STATE_EVENT_CREW_HARVEST_FINISH[] = "harvest_finish";
inline constexpr char STATE_EVENT_CREW_CANCEL[] = "cancel";
// The identifiers speak of merging while the texts here and on the next line speak of matching. A
// state machine described in data has to use the texts, goto_match and match.
inline constexpr char STATE_EVENT_CREW_GOTO_MERGE[] = "goto_match";
inline constexpr char STATE_EVENT_CREW_MERGE[] = "match";
inline constexpr char STATE_EVENT_CREW_CARRY_MERGE[] = "carry";
inline constexpr char STATE_EVENT_CREW_FREEZE[] = "freeze";
inline constexpr char STATE_EVENT_CREW_UNFREEZE[] = "unfreeze";
inline constexpr char STATE_EVENT_THIEF_STEAL[] = "steal";
inline constexpr char STATE_EVENT_THIEF_IDLE[] = "idle";
inline constexpr char STATE_EVENT_THIEF_RETURN[] = "return";

// Star-mission objectives
inline constexpr char SM_DESTROY_SHIP_TYPE[] = "DESTROY_SHIP_TYPE";
// The OBJECT, TYPE and ANY endings make separate objectives: DESTROY_SHIP_OBJECT never equals
// DESTROY_SHIP_TYPE, so code that handles one has to handle the others by name as well.
inline constexpr char SM_DESTROY_SHIP_OBJECT[] = "DESTROY_SHIP_OBJECT";
inline constexpr char SM_DESTROY_SHIP_ANY[] = "DESTROY_SHIP_ANY";
inline constexpr char SM_CREATE_OBJECT[] = "CREATE_OBJECT";
inline constexpr char SM_CREATE_TYPE[] = "CREATE_TYPE";
inline constexpr char SM_COMPLETE_ORDER_OBJECT[] = "COMPLETE_ORDER_OBJECT";
inline constexpr char SM_COMPLETE_ORDER_TYPE[] = "COMPLETE_ORDER_TYPE";
// Not the same as the command COLLECT_FROM_ZONE; an objective and a command need their own
// constants even where the words are close.
inline constexpr char SM_ZONE_COLLECT_OBJECT[] = "ZONE_COLLECT_OBJECT";
inline constexpr char SM_ZONE_COLLECT_TYPE[] = "ZONE_COLLECT_TYPE";
inline constexpr char SM_TRADE[] = "TRADE";
inline constexpr char SM_SELL_ITEM[] = "SELL_ITEM";

// Cell types and highlights
inline constexpr char TILE_GRID_ID[] = "grid";
inline constexpr char TILE_TAVERN_ID[] = "tavern";
inline constexpr char TILE_SHOP_ID[] = "shop";
inline constexpr char TILE_TRADE_ID[] = "trade";
// Has the same text as OBJECT_TYPE_SHIP, so the string alone does not tell a cell from an object.
// AnalyticTracker compares the cell under an object with this constant to leave out what stands on
// the deck.
inline constexpr char TILE_SHIP_ID[] = "ship";
inline constexpr char TILE_EXTENSION_ID[] = "extension";
inline constexpr char TILE_SEA_ID[] = "sea";
// The word empty is an ordinary id. A test for a string of length zero does not recognise such a
// cell.
inline constexpr char TILE_EMPTY_ID[] = "empty";
inline constexpr char TILE_DRAG_HIGHLIGHT_PREFAB[] = "prefab_tile_drag_highlight";
inline constexpr char TILE_MERGE_HIGHLIGHT_PREFAB[] = "prefab_tile_merge_highlight";
inline constexpr char TILE_EXTEINSION_EQUIP_HIGHLIGHT_PREFAB[] = "prefab_extension_equip_highlight";

// Object types and ids
inline constexpr char OBJECT_TYPE_SHIP[] = "ship";
inline constexpr char OBJECT_TYPE_ISLAND[] = "island";
inline constexpr char OBJECT_TYPE_PREMIUM_CHEST[] = "premium_chest";
inline constexpr char OBJECT_TYPE_FISH[] = "fish";
inline constexpr char OBJECT_TYPE_LOCKED_THIEF_CHEST[] = "locked_thief_chest";
inline constexpr char OBJECT_TYPE_DYNAMIC_TRADE[] = "dynamic_trader";
inline constexpr char OBJECT_TYPE_FISH_SPAWNER[] = "fish_spawner";
inline constexpr char OBJECT_ID_CRATE_EXPEDITION[] = "crate_expedition";
// An object id, whereas premium_chest above is a type. The words come in another order, so neither
// text can be made from the other.
inline constexpr char OBJECT_ID_PREMIUM_CHEST_0[] = "locked_chest_premium_0";
inline constexpr char OBJECT_ID_CRACKED_TILE[] = "tile_cracked";
inline constexpr char OBJECT_ID_CAMP_UNLOCK_MAP[] = "camp_unlock_map";
// Also the beginning of camp_unlock_map and of the level id camp_island_level, so compare the
// whole id.
inline constexpr char OBJECT_ID_CAMP[] = "camp";

// Object templates
inline constexpr char PREFAB_PATH_MARKER[] = "prefab_path_marker";
inline constexpr char PREFAB_ISLAND_LINE_CONNECTOR[] = "prefab_island_line_connector";
inline constexpr char PREFAB_ICON_RESPAWN[] = "prefab_icon_respawn_point";
inline constexpr char PREFAB_ICON_MISSION[] = "prefab_icon_mission";
// The ending 32 or 64 is part of the template name. The evolve and harvest icons each come in both
// variants, so a new kind used the same way needs both too.
inline constexpr char PREFAB_ICON_EVOLVE_WORKER_32[] = "prefab_icon_evolve_worker_32";
inline constexpr char PREFAB_ICON_HARVEST_WORKER_32[] = "prefab_icon_harvest_worker_32";
inline constexpr char PREFAB_ICON_EVOLVE_WORKER_64[] = "prefab_icon_evolve_worker_64";
inline constexpr char PREFAB_ICON_HARVEST_WORKER_64[] = "prefab_icon_harvest_worker_64";
inline constexpr char PREFAB_POINT_INTEREST_PIVOT[] = "prefab_point_of_interest_pivot";

// Sorting layers
inline constexpr char SORTING_LAYER_DEFAULT[] = "Default";
inline constexpr char SORTING_LAYER_DRAG[] = "Drag";
// These are names only. Their order in this list says nothing about which layer is drawn on top.
inline constexpr char SORTING_LAYER_BELOW_DRAG_ABOVE_GRID[] = "BelowDragAboveGrid";
inline constexpr char SORTING_LAYER_ABOVE_DRAG[] = "AboveDrag";
inline constexpr char SORTING_LAYER_IN_GAME_UI[] = "InGameUI";
// A number, unlike the layer names above it, and so not usable where a layer name is wanted.
inline constexpr int SORTING_ORDER_GRID_OBJECTS = 100;

// Physics layers
inline constexpr char LAYER_MASK_ZONE_OBJECT[] = "ZoneObject";
// Despite LAYER_MASK in the identifiers, these are layer names and not bit masks. A name has to be
// turned into a mask before masks can be combined with |.
inline constexpr char LAYER_MASK_ZONE_CLOUD[] = "ZoneCloud";
inline constexpr char LAYER_MASK_ZONE_ISLAND[] = "ZoneIsland";
inline constexpr char LAYER_MASK_INVISIBLE_WALL[] = "InvisibleWall";

// Zone objects
inline constexpr char ZONE_HORIZONTAL_INVISIBLE_WALL_OBJECT_TYPE_ID[] = "horizontal_invisible_wall";
inline constexpr char ZONE_VERTICAL_INVISIBLE_WALL_OBJECT_TYPE_ID[] = "vertical_invisible_wall";
inline constexpr char ZONE_CLOUD_OBJECT_TYPE_ID[] = "zone_cloud";
// The three movement values are upper case, unlike the zone type ids above, and have to be matched
// that way.
inline constexpr char ZONE_OBJECT_PLAYER_MOVEMENT[] = "PLAYER";
inline constexpr char ZONE_OBJECT_AI_FLEE_MOVEMENT[] = "AI_FLEE";
inline constexpr char ZONE_OBJECT_AI_FIGHTER_MOVEMENT[] = "AI_FIGHTER";

// Aim shapes, view pivots and camera bindings
inline constexpr char AIM_SHAPE_ZONE_CONE[] = "CONE";
inline constexpr char AIM_SHAPE_ZONE_CIRCLE[] = "CIRCLE";
inline constexpr char VIEW_PORT_PIVOT_KEY[] = "PortPivot";
// Written in another style than PortPivot above; both spellings are part of the key.
inline constexpr char VIEW_SMOKE_FX_PIVOT_KEY[] = "smoke_fx";
inline constexpr char BINDING_PATH_ISO_CAMERA[] = "game.camera.iso";
// Differs from the iso camera's path only in its last part, so code that shortens the path to
// game.camera loses the distinction.
inline constexpr char BINDING_PATH_CART_CAMERA[] = "game.camera.cart";

} // namespace saltmarrow::Constants
