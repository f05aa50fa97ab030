/*
 * Works out which items a chest can show and fills up to two rows of icons with them.
 * AddLootPreviews finds the chest's loot table and adds a row for each kind of reward it contains;
 * Init then has the subclass's Collect walk the nested tables and turns the ids into icons. One
 * list is passed through the whole walk, which is how repeats across tables are dropped. The walk
 * ends only where tables name no others, so the loot data must not contain cycles.
 */
#include "game/screens/chests/LootPreviews.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/startup/Installers.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(LockedChestGuaranteedCompHUD)
REGISTER_BEHAVIOUR(LockedChestChanceCompHUD)

void LootPreviewHUD::Init(const LootData& loot)
{
    // Clears first, because a part that was merely hidden still has its icons and would show them
    // twice.
    WidgetParts::ReleaseChildren(componentsParent);
    for (const std::string& objectId : ItemsOf(loot))
        WidgetParts::AddItemIcon(*database->Get<GridObjectDataExtension>(objectId), componentsParent);
}

std::vector<std::string> LootPreviewHUD::ItemsOf(const LootData& loot) const
{
    Items items;
    Collect(loot, items);
    return items;
}

// A part that is only hidden, because its chest is off the screen, keeps its icons.
void LootPreviewHUD::OnDisable()
{
    if (!Object()->ActiveSelf())
        WidgetParts::ReleaseChildren(componentsParent);
}

// Counts decide only whether an item appears. With a at 2 and b at 0, only a is added, and a
// nested table that holds a again adds nothing.
void LootPreviewHUD::CollectOwnObjects(const LootData& loot, Items& items)
{
    for (const auto& [objectId, count] : loot.guaranteedObjectLoot) {
        if (count > 0 && !Contains(items, objectId))
            items.push_back(objectId);
    }
}

// The bound is inclusive: a table with minShipLevel 5 counts at pirateLevel 5 but not at 4.
bool LootPreviewHUD::IsUnlocked(const LootData& loot) const
{
    return loot.minShipLevel <= dataProvider->GetProgressionData()->pirateLevel;
}

void LockedChestGuaranteedCompHUD::Collect(const LootData& loot, Items& items) const
{
    CollectOwnObjects(loot, items);
    // A locked table cuts off its whole branch, including unlocked tables below it. The level of
    // the table passed in is not tested here.
    for (const std::string& lootId : loot.guaranteedLootId) {
        if (const Ptr<const LootData> table = database->Get<LootData>(lootId); table && IsUnlocked(*table))
            Collect(*table, items);
    }
}

void LockedChestChanceCompHUD::Collect(const LootData& loot, Items& items) const
{
    // The objects of the table passed in are left out, since they are guaranteed and belong to the
    // other row.
    for (const auto& [lootId, weight] : loot.chanceLootId) {
        if (const Ptr<const LootData> table = database->Get<LootData>(lootId);
            table && IsUnlocked(*table) && weight >= 1) {
            // Collect does not add a table's own objects, so they are added here first. A chance
            // table with weight 1 that holds x gives x; with weight 0 it is skipped along with
            // everything under it.
            CollectOwnObjects(*table, items);
            Collect(*table, items);
        }
    }
    // Guaranteed tables are searched whatever their level.
    for (const std::string& lootId : loot.guaranteedLootId) {
        // Such a table is only a way through to the chance tables below it; its own objects are
        // not added.
        if (const Ptr<const LootData> table = database->Get<LootData>(lootId))
            Collect(*table, items);
    }
}

void AddLootPreviews(GameEntity chest, ObjectRef parent)
{
    DatabaseService& database = Installer::Resolve<DatabaseService>();
    const auto loot = chest.hasLootHolder() ? database.Get<LootData>(chest.lootHolder().triggerLootId) : nullptr;
    // A chest with no loot holder, or whose table is not found, gets no previews.
    if (!loot)
        return;
    const ProgressionData& progression = *Installer::Resolve<DataProviderSystem>().GetProgressionData();
    // Both tests can pass, and then the guaranteed row is added first. The component is fetched by
    // its base type, so the prefab decides which Collect runs.
    if (GameUtils::DoesChestContainGuaranteedRewards(*loot, database, progression))
        WidgetParts::AddPooled("guaranteed_loot_comp_hud", parent)->GetComponent<LootPreviewHUD>()->Init(*loot);
    if (GameUtils::DoesChestContainChanceRewards(*loot, database, progression))
        WidgetParts::AddPooled("chance_loot_comp_hud", parent)->GetComponent<LootPreviewHUD>()->Init(*loot);
}

} // namespace saltmarrow
