/*
 * Expands a loot row into a flat list of objects, and tells beforehand whether a row holds
 * guaranteed or chance rewards. Building checks the row's level, then joins its own objects, its
 * guaranteed rows and one draw from its chance rows. The last two go back through
 * BuildLootFromData, so rows can nest to any depth, and the data must hold no row that leads back
 * to itself.
 */
#include "game/core/utils/GameUtils.h"

#include "engine/base/Random.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/save/PlayerData.h"

namespace saltmarrow::GameUtils {

namespace {

void Append(LootList& loot, const LootList& more)
{
    loot.insert(loot.end(), more.begin(), more.end());
}

// The minimum itself is enough: a row with a minimum of 3 opens at pirate level 3.
bool IsOpen(const LootData& row, const ProgressionData& progression)
{
    return row.minShipLevel <= progression.pirateLevel;
}

} // namespace

bool DoesChestContainGuaranteedRewards(const LootData& lootData, DatabaseService& database,
                                       const ProgressionData& progressionData)
{
    // A direct object settles the answer without a lookup; otherwise the referenced rows are
    // searched until one qualifies. An id without a row is passed over.
    return !lootData.guaranteedObjectLoot.empty() ||
           std::ranges::any_of(lootData.guaranteedLootId, [&](const std::string& lootId) {
               const auto row = database.Get<LootData>(lootId);
               return row && (IsOpen(*row, progressionData) ||
                              DoesChestContainGuaranteedRewards(*row, database, progressionData));
           });
}

bool DoesChestContainChanceRewards(const LootData& lootData, DatabaseService& database,
                                   const ProgressionData& progressionData)
{
    for (const auto& [lootId, weight] : lootData.chanceLootId) {
        const auto row = database.Get<LootData>(lootId);
        if (row && (IsOpen(*row, progressionData) || DoesChestContainChanceRewards(*row, database, progressionData)))
            return true;
    }
    // Chance rows may also sit beneath a guaranteed row. That row must itself be open, because
    // BuildLootFromData yields nothing for a closed one, whatever lies below it.
    return std::ranges::any_of(lootData.guaranteedLootId, [&](const std::string& lootId) {
        const auto row = database.Get<LootData>(lootId);
        return row && IsOpen(*row, progressionData) && DoesChestContainChanceRewards(*row, database, progressionData);
    });
}

LootList BuildLootFromData(DatabaseService& database, const LootData& lootData, const ProgressionData& progressionData)
{
    if (!IsOpen(lootData, progressionData))
        return {};
    LootList loot = BuildLootFromGuaranteedList(lootData);
    Append(loot, BuildLootFromGuaranteedLootIds(database, progressionData, lootData));
    Append(loot, BuildLootFromChanceList(database, progressionData, lootData));
    return loot;
}

LootList BuildLootFromGuaranteedList(const LootData& lootData)
{
    LootList loot;
    // Amounts of 0 or less are left out. Each entry carries the id of the row that lists it, so
    // loot from a nested row names that row and not the outer one.
    for (const auto& [objectId, amount] : lootData.guaranteedObjectLoot)
        if (amount > 0)
            loot.push_back({lootData.lootId, objectId, amount});
    return loot;
}

LootList BuildLootFromGuaranteedLootIds(DatabaseService& database, const ProgressionData& progressionData,
                                        const LootData& lootData)
{
    LootList loot;
    // Because each row is built in full, a guaranteed row can bring a chance draw of its own,
    // separate from that of the outer row.
    for (const std::string& lootId : lootData.guaranteedLootId)
        if (const auto row = database.Get<LootData>(lootId))
            Append(loot, BuildLootFromData(database, *row, progressionData));
    return loot;
}

LootList BuildLootFromChanceList(DatabaseService& database, const ProgressionData& progressionData,
                                 const LootData& lootData)
{
    // Each candidate with the running total of the weights up to and including its own.
    std::vector<std::pair<Ptr<LootData>, float>> candidates;
    float total = 0;
    // Missing, closed and weightless rows are dropped before the draw, so their share falls to the
    // others. With weights 1, 2 and 3 and the second row closed, the totals are 1 and 4, which
    // gives chances of 1/4 and 3/4.
    for (const auto& [lootId, weight] : lootData.chanceLootId)
        if (const auto row = database.Get<LootData>(lootId); row && weight > 0 && IsOpen(*row, progressionData))
            candidates.emplace_back(row, total += float(weight));

    const float draw = Random::Range(0.0f, total);
    // The first total above the draw wins: with totals 1 and 4, a draw of 0.5 takes the first row
    // and a draw of 1 or 2 the second. The strict comparison keeps the boundary value out of the
    // lower row.
    for (const auto& [row, upTo] : candidates)
        if (draw < upTo)
            return BuildLootFromData(database, *row, progressionData);
    // With no candidates the loop has nothing to pick, and the chance part adds no loot.
    return {};
}

} // namespace saltmarrow::GameUtils
