#pragma once

#include "engine/json/Fields.h"

#include <string>
#include <vector>

namespace saltmarrow {

// The loot still inside a chest.
struct LootHolderComponent {
    struct Loot {
        std::string lootId;
        std::string objectId;
        int amount = 0;

        FIELDS(lootId, objectId, amount)
    };

    std::string triggerLootId;
    std::vector<Loot> remainingLoot;

    // Takes one from the first entry of that object, and drops the entry when none is left.
    void ConsumeObject(const std::string& objectId);
    int GetTotalLootCount() const;
};

} // namespace saltmarrow
