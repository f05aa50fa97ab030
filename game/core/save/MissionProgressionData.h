#pragma once

#include "game/core/Ptr.h"
#include "game/core/design/MissionData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The saved state of the mission chain and of the star missions.
namespace saltmarrow {

class JsonIn;
class JsonOut;

void ReadJson(const JsonIn& in, Ptr<MissionData>& mission);
void WriteJson(JsonOut out, const Ptr<MissionData>& mission);

struct MissionProgressionData {
    std::string currentMissionStepId;
    std::vector<std::string> completedMissionSteps;
    bool hasNewMission = false;
    Ptr<MissionData> currentMission; // a copy of the design row, since its stepLoops counts down

    FIELDS(currentMissionStepId, completedMissionSteps, hasNewMission, currentMission)
};

enum class StarMissionState { ACTIVE, COMPLETED, EXPIRED };

struct ActiveStarMission {
    std::string id;
    float remainingTime = 0;
    StarMissionState state = StarMissionState::ACTIVE;
    int currentAmount = 0;
    bool seen = false;
    std::string tag;
    std::string type;

    FIELDS(id, remainingTime, state, currentAmount, seen, tag, type)
};

struct StarMissionProgressionData {
    float sideMissionCooldown = 0;
    std::vector<std::shared_ptr<ActiveStarMission>> activeStarMissions;

    // Reuses the first expired entry, if there is one.
    void AddStarMission(std::string id, float remainingTime, std::string tag, std::string type);
    Ptr<ActiveStarMission> GetStarMission(std::string_view id) const;
    void ExpireStarMission(std::string_view id);
    // Counts the entries that have not expired.
    int GetActiveStarMissionCount() const;

    FIELDS(sideMissionCooldown, activeStarMissions)
};

} // namespace saltmarrow
