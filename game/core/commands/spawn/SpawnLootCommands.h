#pragma once

#include "game/core/commands/BaseCommand.h"
#include "game/core/components/LootHolderComponent.h"

namespace saltmarrow {

class FactoryGUI;

// Takes the next object out of a chest; the last one takes the chest with it.
class SpawnLootCommand final : public BaseCommand {
private:
    void ExecuteBodyCommand(const CommandRun& run) override;
    void ExecuteTailCommand(const CommandRun& run) override;
    bool MakeRoomFor(const std::string& objectId);

    Inject<FactoryGUI> factoryGUI;
};

// Replaces a locked chest with an open one that holds the same loot.
class SpawnOnGridUnlockedLootCommand final : public BaseCommand {
public:
    static void SetLootData(const CommandCallback& callback, const std::string& triggerLootId,
                            const std::vector<LootHolderComponent::Loot>& remainingLoot);

private:
    // The inner spawn destroys the trigger, once its loot has been read.
    void ExecuteHeadCommand(const CommandRun&) override {}
    void ExecuteBodyCommand(const CommandRun& run) override;
};

} // namespace saltmarrow
