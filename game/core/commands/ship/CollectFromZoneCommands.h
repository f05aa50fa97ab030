// The commands that haul what floats at sea aboard.
#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class FactoryGUI;
class HUD_Service;
class SceneSystem;
class StarMissionSystem;

// Takes the trigger off the water for `count` of `output`, which appear on deck at the next landing. Head and tail run
// only when that succeeds.
class CollectFromZoneCommand final : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;
    void ExecuteTailCommand(const CommandRun&) override {}
    void ExecuteCustomTailCommand(const CommandRun& run) { BaseCommand::ExecuteTailCommand(run); }

    void Stow(const CommandRun& run);
    void TakeOutOfZone(GameEntity object);

    Inject<SceneSystem> sceneSystem;
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<DataBindingService> dataBinding;
    Inject<HUD_Service> hudService;
    Inject<StarMissionSystem> starMissionSystem;
};

// Collects the chest of the thief whom the trigger belongs to, and notes that the stolen goods have been won back.
class CollecThiefChestFromZoneCommand final : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
