/*
 * Answers who is in which crew list and who is on which expedition, and adds expeditions to the
 * saved list.
 */
#include "game/core/save/CrewData.h"

#include <algorithm>

namespace saltmarrow {

namespace {

// Both ids must match: a member with the same `id` but another `uniqueId` is someone else.
bool Lists(const std::vector<PlayerCrewMember>& members, std::string_view id, std::int64_t uniqueId)
{
    return std::ranges::any_of(members, [&](auto& member) { return member.id == id && member.uniqueId == uniqueId; });
}

} // namespace

bool CrewData::IsCrewMemberActive(std::string_view id, std::int64_t uniqueId) const
{
    return Lists(activeCrewMembers, id, uniqueId);
}

bool CrewData::IsCrewMemberAvailable(std::string_view id, std::int64_t uniqueId) const
{
    return Lists(availableCrewMembers, id, uniqueId);
}

bool CrewData::HasDiscoveredCrewMember(std::string_view id, std::int64_t uniqueId) const
{
    return Lists(discoveredCrewMembers, id, uniqueId);
}

Ptr<ExpeditionInProgress> ExpeditionProgressionData::GetExpeditionInProgress(std::string_view expeditionId) const
{
    return FindEntry(expeditionInProgress, [&](auto& entry) { return entry.expeditionId == expeditionId; });
}

bool ExpeditionProgressionData::IsCrewMemberOnExpedition(std::string_view id, std::int64_t uniqueId) const
{
    return bool(GetExpeditionForCrewMember(id, uniqueId));
}

// Gives the first expedition that lists the member, or an empty pointer if there is none.
Ptr<ExpeditionInProgress> ExpeditionProgressionData::GetExpeditionForCrewMember(std::string_view id,
                                                                                std::int64_t uniqueId) const
{
    return FindEntry(expeditionInProgress, [&](auto& entry) { return Lists(entry.crewMembers, id, uniqueId); });
}

Ptr<ExpeditionInProgress> ExpeditionProgressionData::AddExpedition(ExpeditionInProgress expedition)
{
    Ptr<ExpeditionInProgress> entry = GetExpeditionInProgress(expedition.expeditionId);
    // Must precede the overwrite below, which would lose the old index. Whatever index the caller
    // set is replaced: with the counter at 7, a new expedition gets 7 and the counter moves to 8,
    // while a known one keeps its number and leaves the counter alone.
    expedition.expeditionIndex = entry ? entry->expeditionIndex : expeditionIndex++;
    if (!entry)
        entry = expeditionInProgress.emplace_back(std::make_shared<ExpeditionInProgress>());
    *entry = std::move(expedition);
    return entry;
}

} // namespace saltmarrow
