/*
 * Reads and writes the current mission as JSON, and manages the star missions in a list whose
 * expired entries stay until they are reused.
 */
#include "game/core/save/MissionProgressionData.h"

#include "engine/json/Serialize.h"

#include <algorithm>

namespace saltmarrow {

void ReadJson(const JsonIn& in, Ptr<MissionData>& mission)
{
    std::shared_ptr<MissionData> read;
    // The type of `read` selects the overload for std::shared_ptr, so this does not call itself.
    ReadJson(in, read);
    mission = read;
}

void WriteJson(JsonOut out, const Ptr<MissionData>& mission)
{
    WriteJson(out, mission.shared());
}

void StarMissionProgressionData::AddStarMission(std::string id, float remainingTime, std::string tag, std::string type)
{
    auto entry =
        FindEntry(activeStarMissions, [](auto& mission) { return mission.state == StarMissionState::EXPIRED; });
    // The assignment below replaces the whole entry, so members it does not name fall back to
    // their defaults: ACTIVE, amount 0 and not seen.
    if (!entry)
        entry = activeStarMissions.emplace_back(std::make_shared<ActiveStarMission>());
    *entry = {.id = std::move(id), .remainingTime = remainingTime, .tag = std::move(tag), .type = std::move(type)};
}

// Finds expired entries too, so a caller that wants a running mission must look at its state.
Ptr<ActiveStarMission> StarMissionProgressionData::GetStarMission(std::string_view id) const
{
    return FindEntry(activeStarMissions, [&](auto& mission) { return mission.id == id; });
}

void StarMissionProgressionData::ExpireStarMission(std::string_view id)
{
    if (auto entry = GetStarMission(id))
        entry->state = StarMissionState::EXPIRED;
}

int StarMissionProgressionData::GetActiveStarMissionCount() const
{
    return int(std::ranges::count_if(activeStarMissions,
                                     [](auto& mission) { return mission->state != StarMissionState::EXPIRED; }));
}

} // namespace saltmarrow
