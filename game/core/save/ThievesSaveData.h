#pragma once

#include "engine/json/Fields.h"
#include "game/core/Ptr.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The saved record of thieves who got away with something.
namespace saltmarrow {

struct ActiveThief {
    std::int64_t uniqueId = 0;
    std::string thiefId;
    std::vector<std::string> stolenItems;
    std::optional<std::string> chestId; // set once the chest has been won back at sea

    FIELDS(uniqueId, thiefId, stolenItems, chestId)
};

struct ThievesSaveData {
    std::vector<std::shared_ptr<ActiveThief>> activeThieves;

    // Updates the entry with that unique id, or appends one.
    void AddThief(std::int64_t uniqueId, std::string thiefId, std::vector<std::string> stolenItems);
    Ptr<ActiveThief> GetActiveThief(std::int64_t uniqueId) const;
    void CollectFrom(std::int64_t uniqueId, std::string chestId);
    void RemoveActiveThief(std::int64_t uniqueId);
    Ptr<ActiveThief> GetCollectableFromChestId(std::string_view chestId) const;

    FIELDS(activeThieves)
};

} // namespace saltmarrow
