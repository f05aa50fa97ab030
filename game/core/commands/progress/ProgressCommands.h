// The small commands that record the player's progress and open parts of the interface.
#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class DialogSystem;
class GUIService;

// COMPLETE_ARENA: wins the fight in the arena level `output`.
class CompleteArenaCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<GUIService> guiService;
};

// COMPLETE_ZONE: marks the zone level `output` completed.
class CompleteZoneCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
};

// COLLECT_ZONE_MAP_PIECE: adds `count` pieces of the world map, which may bring a new zone within reach.
class CollectZoneMapPieceCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    void CheckIfUnlocksZones();

    Inject<DataProviderSystem> dataProvider;
};

// START_DIALOG: starts the character dialog `output`.
class DialogCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DialogSystem> dialogSystem;
};

// ENABLE_UI: switches the view `output`, given as "panel.view", on for good.
class EnableUICommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
