#include "game/core/startup/bindings/Bindings.h"

#include "game/core/Constants.h"
#include "game/core/commands/progress/MissionTriggerCommand.h"
#include "game/core/commands/progress/ProgressCommands.h"

namespace saltmarrow {

void BindCommands(SystemCatalogue& catalogue)
{
    catalogue.Command<MissionTriggerCommand>(Constants::COMMAND_MISSION_TRIGGER);
    catalogue.Command<CompleteArenaCommand>(Constants::COMMAND_COMPLETE_ARENA);
    catalogue.Command<CompleteZoneCommand>(Constants::COMMAND_COMPLETE_ZONE);
    catalogue.Command<CollectZoneMapPieceCommand>(Constants::COMMAND_COLLECT_ZONE_MAP_PIECE);
    catalogue.Command<DialogCommand>(Constants::COMMAND_START_DIALOG);
    catalogue.Command<EnableUICommand>(Constants::COMMAND_ENABLE_UI);
}

} // namespace saltmarrow
