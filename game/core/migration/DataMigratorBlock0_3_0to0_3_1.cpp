/*
 * Carries finished tutorials over to their new keys in the data store.
 */
#include "game/core/migration/DataMigratorBlock0_3_0to0_3_1.h"

#include "engine/base/Log.h"
#include "game/core/data/DatabaseService.h"

namespace saltmarrow {

void DataMigratorBlock0_3_0to0_3_1::Execute()
{
    for (const char* oldKey : {"complete_visit_next_island_0", "complete_visit_next_island_1",
                               "complete_visit_next_island_2", "complete_visit_next_island_3",
                               "complete_visit_next_island_4", "complete_world_map_2", "complete_world_map_3"}) {
        // Only the presence of the old key counts, not its value. The old row is not removed here,
        // so another run would write the same new keys again.
        if (!database->HasKey(oldKey))
            continue;
        const std::string newKey = fmt::format("{}_tutorial", oldKey);
        Log::Error(fmt::format("From: {} to {}", oldKey, newKey));
        database->Set(newKey, true, true, true);
    }
}

} // namespace saltmarrow
