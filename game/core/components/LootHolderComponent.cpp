/*
 * Counts down and sums a chest's loot; an id without an entry changes nothing.
 */
#include "game/core/components/LootHolderComponent.h"

#include <algorithm>

namespace saltmarrow {

void LootHolderComponent::ConsumeObject(const std::string& objectId)
{
    const auto loot = std::ranges::find(remainingLoot, objectId, &Loot::objectId);
    // The end test comes first because the decrement needs a real entry; an amount of 1 drops to 0
    // and the entry goes.
    if (loot != remainingLoot.end() && --loot->amount <= 0)
        remainingLoot.erase(loot);
}

int LootHolderComponent::GetTotalLootCount() const
{
    int total = 0;
    for (const Loot& loot : remainingLoot)
        total += loot.amount;
    return total;
}

} // namespace saltmarrow
