#pragma once

#include "game/core/commands/BaseCommand.h"

namespace saltmarrow {

class FactoryGUI;

// Puts `count` objects into the trigger's container or, for a negative count, takes them out onto the grid.
class ObjectContainerCommand final : public BaseCommand {
private:
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;
    void ExecuteTailCommand(const CommandRun& run) override;

    void TakeOut(const CommandRun& run);

    Inject<FactoryGUI> factoryGUI;
};

} // namespace saltmarrow
