// The keys under which the screens publish their values. Templates spell them out, misspellings included.
#pragma once

#include <string_view>

namespace saltmarrow::BindingKeys {

// Texts
inline constexpr char kHudState[] = "game.ui.hud.state";
// Absent from kWritten and declared as an empty text. kHudState, by contrast, starts with a named
// state, "level".
inline constexpr char kIslandDetailsQuicktravelState[] = "game.ui.island_details.quicktravel.state";
// Like the cooldown below, an empty text that is absent from kWritten.
inline constexpr char kQuickTravelLeft[] = "game.ui.quick_travel.left";
inline constexpr char kQuickTravelCooldown[] = "game.ui.quick_travel.cooldown";
// PlayerShipRespawnPanelSystem::OnAppear writes this as a text that is already formatted.
inline constexpr char kRespawnCost[] = "game.ui.respawn.cost";
// Declared with an empty text and not a zero, so before the first write there is no amount here at
// all.
inline constexpr char kEconomySC[] = "game.ui.economy.sc";
inline constexpr char kEconomyHC[] = "game.ui.economy.hc";
// The string is what has to match, not the constant's name. Change its spelling only together with
// the templates that bind it.
inline constexpr char kItemShopRefreshTime[] = "game.ui.item_shop.refesh_time";
inline constexpr char kBanditsRefreshTime[] = "game.ui.bandits.refresh_time";
// A text, declared with "", although the name reads like a flag. kBanditsActive is a real bool.
inline constexpr char kCrewActive[] = "game.ui.crew.active";
// Its parent segment is not the one that kCrewActive and kCrewNew share.
inline constexpr char kCrewMemberCollected[] = "game.ui.crew_mermber.collected";
inline constexpr char kShipHpRegen[] = "game.ui.ship.hp.regen";
// Sits beside kShipHpCurrentPerc under game.ui.ship.hp.current, but this one is a text and that
// one a float. Their common parent is not a key itself.
inline constexpr char kShipHpCurrentValue[] = "game.ui.ship.hp.current.value";
inline constexpr char kShipLevel[] = "game.ui.ship.level";
inline constexpr char kZoneName[] = "game.ui.zone.name";
inline constexpr char kIslandName[] = "game.ui.island.name";
inline constexpr char kArenaName[] = "game.ui.arena.name";
inline constexpr char kArenaVictoryRewardImage[] = "game.ui.arena_victory.reward.image";
inline constexpr char kDialogName[] = "game.ui.dialog.name";
inline constexpr char kDialogText[] = "game.ui.dialog.text";
// Also the parent of kDialogCharacterRight and kDialogCharacterLeft, so it has to be declared
// before those two flags.
inline constexpr char kDialogCharacter[] = "game.ui.dialog.character";
// Absent from kWritten, unlike kMissionCompleteRewardIcon, so the two cannot stand in for each
// other.
inline constexpr char kMissionRewardIcon[] = "game.ui.mission.reward.icon";
inline constexpr char kMissionStartName[] = "game.ui.mission.start.name";
inline constexpr char kMissionCompleteName[] = "game.ui.mission.complete.name";
inline constexpr char kMissionCompleteRewardIcon[] = "game.ui.mission.complete.reward.icon";
inline constexpr char kGotoIslandDisplayName[] = "game.ui.goto_island.displayName";
inline constexpr char kGotoIslandDescription[] = "game.ui.goto_island.decription";
inline constexpr char kSettingsNimbrelId[] = "game.ui.settings.nimbrel.id";

// Flags
inline constexpr char kCampBackEnable[] = "game.ui.camp.back.enable";
// Absent from kWritten and declared false.
inline constexpr char kBanditsActive[] = "game.ui.bandits.active";
// The one "new" flag that is absent from kWritten.
inline constexpr char kBlueprintsNew[] = "game.ui.blueprints.new";
inline constexpr char kCrewNew[] = "game.ui.crew.new";
inline constexpr char kItemShopNew[] = "game.ui.item_shop.new";
inline constexpr char kWorldMapNew[] = "game.ui.world_map.new";
// There is no dot before "new", so this is a single segment right under game.ui, while the other
// "new" flags have a parent of their own.
inline constexpr char kAnchorNew[] = "game.ui.anchornew";
inline constexpr char kMissionNew[] = "game.ui.mission.new";
inline constexpr char kBossNew[] = "game.ui.boss.new";
inline constexpr char kDialogCharacterRight[] = "game.ui.dialog.character.right";
inline constexpr char kDialogCharacterLeft[] = "game.ui.dialog.character.left";
inline constexpr char kExpeditionCompleted[] = "game.ui.expedition.completed";
inline constexpr char kExpeditionInProgress[] = "game.ui.expedition.in_progress";
inline constexpr char kCampNew[] = "game.ui.camp.new";
// A flag that is also the parent of the display name and description texts, so it has to be
// declared before them. None of the three is in kWritten.
inline constexpr char kGotoIsland[] = "game.ui.goto_island";

// From 0 to 1
inline constexpr char kShipHpCurrentPerc[] = "game.ui.ship.hp.current.perc";

// The keys that systems write as play goes on. The others keep the value they are declared with, so a template that
// binds one shows nothing that changes.
inline constexpr std::string_view kWritten[] = {
    kHudState,
    kCampBackEnable,
    kRespawnCost,
    kEconomySC,
    kEconomyHC,
    kItemShopRefreshTime,
    kCrewActive,
    kCrewMemberCollected,
    kShipHpRegen,
    kShipHpCurrentPerc,
    kShipHpCurrentValue,
    kShipLevel,
    kZoneName,
    kIslandName,
    kArenaName,
    kArenaVictoryRewardImage,
    kCrewNew,
    kItemShopNew,
    kWorldMapNew,
    kAnchorNew,
    kMissionNew,
    kBossNew,
    kDialogName,
    kDialogText,
    kDialogCharacter,
    kDialogCharacterRight,
    kDialogCharacterLeft,
    kMissionStartName,
    kMissionCompleteName,
    kMissionCompleteRewardIcon,
    kExpeditionCompleted,
    kExpeditionInProgress,
    kCampNew,
    kSettingsNimbrelId,
};

} // namespace saltmarrow::BindingKeys
