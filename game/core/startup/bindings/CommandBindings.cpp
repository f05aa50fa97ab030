/*
 * Ties each command key to the class that carries it out. Every line binds the class as a single
 * object and appends the key with a small resolver function to the catalogue's list.
 * RegisterCommands walks that list later, in the order written here, resolves the objects and
 * hands them to the command system.
 */
#include "game/core/startup/bindings/Bindings.h"

#include "game/core/Constants.h"
#include "game/core/commands/goods/GoodsCommands.h"
#include "game/core/commands/goods/ObjectContainerCommand.h"
#include "game/core/commands/progress/MissionTriggerCommand.h"
#include "game/core/commands/progress/ProgressCommands.h"
#include "game/core/commands/ship/CollectFromZoneCommands.h"
#include "game/core/commands/ship/ShipSupplyCommands.h"
#include "game/core/commands/ship/UpdateShipCommand.h"
#include "game/core/commands/spawn/SpawnCrewCommands.h"
#include "game/core/commands/spawn/SpawnInIslandCommand.h"
#include "game/core/commands/spawn/SpawnInZoneCommand.h"
#include "game/core/commands/spawn/SpawnLootCommands.h"
#include "game/core/commands/spawn/SpawnOnGridCommand.h"

namespace saltmarrow {

// Command does not remember the class by name, unlike Single and PerResolution, so these classes
// are reached through their keys and not through SystemCatalogue::Resolve.
void BindCommands(SystemCatalogue& catalogue)
{
    // The resolver returns the object as a BaseCommand reference. A class listed here therefore
    // has to derive from BaseCommand, and its full definition has to be included above, or the
    // line does not compile. The list does not check for a repeated key: two lines with the same
    // key would both reach AddCommand.
    catalogue.Command<SpawnOnGridCommand>(Constants::COMMAND_SPAWN_ON_GRID);
    catalogue.Command<SpawnInZoneCommand>(Constants::COMMAND_SPAWN_IN_ZONE);
    catalogue.Command<SpawnInIslandCommand>(Constants::COMMAND_SPAWN_IN_ISLAND);
    catalogue.Command<SpawnLootCommand>(Constants::COMMAND_SPAWN_LOOT);
    catalogue.Command<SpawnOnGridUnlockedLootCommand>(Constants::COMMAND_SPAWN_UNLOCKED_LOOT);
    catalogue.Command<SpawnCrewCommand>(Constants::COMMAND_SPAWN_CREW);
    catalogue.Command<SpawnCrewMemberGotchaCommand>(Constants::COMMAND_SPAWN_CREW_GOTCHA);
    catalogue.Command<MissionTriggerCommand>(Constants::COMMAND_MISSION_TRIGGER);
    catalogue.Command<UpdateShipCommand>(Constants::COMMAND_SHIP_UPDATE);
    catalogue.Command<RestoreShipHPCommand>(Constants::COMMAND_RESTORE_SHIP_HP);
    catalogue.Command<QuickTravelChargeCommand>(Constants::COMMAND_QUICK_TRAVEL_CHARGE);
    catalogue.Command<CollectFromZoneCommand>(Constants::COMMAND_COLLECT_FROM_ZONE);
    catalogue.Command<CollecThiefChestFromZoneCommand>(Constants::COMMAND_COLLECT_THIEF_CHEST_ZONE);
    catalogue.Command<ObjectContainerCommand>(Constants::COMMAND_OBJ_CONTAINER);
    catalogue.Command<AssignLootCommand>(Constants::COMMAND_ASSIGN_LOOT);
    catalogue.Command<CollectHCCommand>(Constants::COMMAND_COLLECT_HC);
    catalogue.Command<DontPersistObjectCommand>(Constants::COMMAND_DONT_PERSIST);
    catalogue.Command<CompleteArenaCommand>(Constants::COMMAND_COMPLETE_ARENA);
    catalogue.Command<CompleteZoneCommand>(Constants::COMMAND_COMPLETE_ZONE);
    catalogue.Command<CollectZoneMapPieceCommand>(Constants::COMMAND_COLLECT_ZONE_MAP_PIECE);
    catalogue.Command<DialogCommand>(Constants::COMMAND_START_DIALOG);
    catalogue.Command<EnableUICommand>(Constants::COMMAND_ENABLE_UI);
}

} // namespace saltmarrow
