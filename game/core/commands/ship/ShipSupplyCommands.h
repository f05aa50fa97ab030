// The commands that top up the ship's hit points and its quick travels.
#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class DataProviderSystem;
class FactoryGUI;
class SceneSystem;

// Gives the ship `count` hit points, in port or at sea. Only a repair in port uses the trigger up.
class RestoreShipHPCommand final : public BaseCommand {
public:
    // As `count`, it repairs in full.
    static constexpr int kFullRepair = 4177;

private:
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;

    // False when there was nothing to repair.
    bool RepairInPort(const CommandRun& run);
    bool RepairAtSea(int count);
    void Repair(int count, float maxHp, Vec3 textPosition);

    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<SceneSystem> sceneSystem;
};

// Gives `count` quick travels, even beyond the number that recharges.
class QuickTravelChargeCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;

    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
};

} // namespace saltmarrow
