#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class CrewFSMProvider;
class DataBindingService;
class DataProviderSystem;
class FSMSystem;

// Brings crew members into the level. At the camp one who is not on duty is only collected.
class SpawnCrewCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    void Meet(GameEntity member);
    void Collect(GameEntity member, Vec3 position);

    Inject<DataProviderSystem> dataProvider;
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<FSMSystem> fsmSystem;
    Inject<DataBindingService> dataBinding;
};

// Spawns crew members drawn from the rows of a tag.
class SpawnCrewMemberGotchaCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
