// The small commands that fill a chest, cash an object in for gems, or keep objects out of the save.
#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class FactoryGUI;
class SceneSystem;

// Rolls the loot row `output` into a trigger that holds no loot yet. The head runs afterwards.
class AssignLootCommand final : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;
    void ExecuteTailCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
};

// Gives `count` gems or, without a count, the trigger's price in gems.
class CollectHCCommand final : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandRun& run) override;
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGui;
};

// Leaves every entity of the object id `output` out of its level's save.
class DontPersistObjectCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<SceneSystem> sceneSystem;
};

} // namespace saltmarrow
