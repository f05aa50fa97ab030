/*
 * Hands a chest its contents as the level's systems start. Each chest in view that has no loot yet
 * is looked up by object id in the thieves' save data; on a match, the theft becomes a loot entry
 * in the database and a command assigns it to the chest. The command carries only the id of the
 * entry, so the entry has to be stored first.
 */
#include "game/islands/thieves/ThiefChestLootSetupSystem.h"

#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"

namespace saltmarrow {

void ThiefChestLootSetupSystem::Awake()
{
    thievesSaveData = dataProvider->GetThievesSaveData();
}

void ThiefChestLootSetupSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    using namespace GameMatcher;
    for (GameEntity entity : Entities(AllOf(ObjectIdentity, View).NoneOf(LootHolder))) {
        if (const Ptr<ActiveThief> thief = thievesSaveData->GetCollectableFromChestId(entity.objectId())) {
            // The record goes first, so that one theft cannot fill a second chest. Fill still
            // reads it through the local pointer.
            thievesSaveData->RemoveActiveThief(thief->uniqueId);
            Fill(entity, *thief);
        }
    }
}

void ThiefChestLootSetupSystem::Fill(GameEntity chest, const ActiveThief& thief)
{
    LootData loot{.lootId = "loot_" + thief.thiefId};
    // An item stolen twice is listed twice here and gives two entries of 1, not one entry of 2.
    for (const std::string& objectId : thief.stolenItems)
        loot.guaranteedObjectLoot.push_back({objectId, 1});
    if (const Ptr<const ThiefData> thiefData = dataProvider->GetThiefData(thief.thiefId)) {
        for (const std::string& objectId : thiefData->bonusItems)
            loot.guaranteedObjectLoot.push_back({objectId, 1});
    }

    // An earlier raid may have left its record, which adding would keep.
    database->Clear(loot.lootId, false);
    database->AddReadonly(loot.lootId, loot, false, false);
    commandSystem->Execute({}, CommandData{.type = Constants::COMMAND_ASSIGN_LOOT, .output = loot.lootId}, chest);
}

} // namespace saltmarrow
