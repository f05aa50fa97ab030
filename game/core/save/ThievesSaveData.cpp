/*
 * Keeps a list of thieves with at most one entry per unique id, as long as entries are added
 * through AddThief. The other methods find entries by that id or by chest.
 */
#include "game/core/save/ThievesSaveData.h"

#include <algorithm>

namespace saltmarrow {

void ThievesSaveData::AddThief(std::int64_t uniqueId, std::string thiefId, std::vector<std::string> stolenItems)
{
    Ptr<ActiveThief> thief = GetActiveThief(uniqueId);
    // A known thief is overwritten in place and keeps its chestId, since only the id, name and
    // loot are set below.
    if (!thief)
        thief = activeThieves.emplace_back(std::make_shared<ActiveThief>());
    thief->uniqueId = uniqueId;
    thief->thiefId = std::move(thiefId);
    thief->stolenItems = std::move(stolenItems);
}

Ptr<ActiveThief> ThievesSaveData::GetActiveThief(std::int64_t uniqueId) const
{
    return FindEntry(activeThieves, [&](auto& thief) { return thief.uniqueId == uniqueId; });
}

void ThievesSaveData::CollectFrom(std::int64_t uniqueId, std::string chestId)
{
    // An unknown id changes nothing.
    if (Ptr<ActiveThief> thief = GetActiveThief(uniqueId))
        thief->chestId = std::move(chestId);
}

void ThievesSaveData::RemoveActiveThief(std::int64_t uniqueId)
{
    std::erase_if(activeThieves, [&](auto& thief) { return thief->uniqueId == uniqueId; });
}

Ptr<ActiveThief> ThievesSaveData::GetCollectableFromChestId(std::string_view chestId) const
{
    // An entry without a chest never matches, because an empty optional is unequal to every
    // string.
    return FindEntry(activeThieves, [&](auto& thief) { return thief.chestId == chestId; });
}

} // namespace saltmarrow
