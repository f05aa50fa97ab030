#pragma once

#include "engine/json/Fields.h"
#include "game/core/Ptr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The saved records of the crew and their expeditions.
namespace saltmarrow {

struct PlayerCrewMember {
    std::string id;
    std::int64_t uniqueId = 0;

    bool operator==(const PlayerCrewMember&) const = default;

    FIELDS(id, uniqueId)
};

struct CrewData {
    int shipCrewSize = 0;
    std::vector<PlayerCrewMember> availableCrewMembers;  // hired
    std::vector<PlayerCrewMember> discoveredCrewMembers; // met in the tavern
    std::vector<PlayerCrewMember> activeCrewMembers;     // hired and assigned to the ship

    bool HasRoomOnShip() const { return static_cast<int>(activeCrewMembers.size()) < shipCrewSize; }
    bool IsCrewMemberActive(std::string_view id, std::int64_t uniqueId) const;
    bool IsCrewMemberAvailable(std::string_view id, std::int64_t uniqueId) const;
    bool HasDiscoveredCrewMember(std::string_view id, std::int64_t uniqueId) const;

    FIELDS(shipCrewSize, availableCrewMembers, discoveredCrewMembers, activeCrewMembers)
};

// The rows of the crew-details table that one crew member was drawn from.
struct CrewMemberDetailsIndexes {
    std::int64_t uniqueId = 0;
    int nameIndex = 0;
    int surnameIndex = 0;
    int descriptionIndex = 0;
    int ageIndex = 0;

    FIELDS(uniqueId, nameIndex, surnameIndex, descriptionIndex, ageIndex)
};

enum class ExpeditionInProgressState { IN_PROGRESS, COMPLETED, COLLECTED };

struct ExpeditionInProgress {
    std::string expeditionId;
    std::vector<PlayerCrewMember> crewMembers;
    float currentTime = 0; // seconds left
    ExpeditionInProgressState state = ExpeditionInProgressState::IN_PROGRESS;
    int rewardIndex = 0; // into the expedition's tierLoots
    int expeditionIndex = 0;

    FIELDS(expeditionId, crewMembers, currentTime, state, rewardIndex, expeditionIndex)
};

struct ExpeditionProgressionData {
    std::vector<std::shared_ptr<ExpeditionInProgress>> expeditionInProgress;
    int expeditionIndex = 0;

    Ptr<ExpeditionInProgress> GetExpeditionInProgress(std::string_view expeditionId) const;
    // Whatever state the expedition is in.
    bool IsCrewMemberOnExpedition(std::string_view id, std::int64_t uniqueId) const;
    Ptr<ExpeditionInProgress> GetExpeditionForCrewMember(std::string_view id, std::int64_t uniqueId) const;
    // An expedition already in the list keeps its place and its expeditionIndex. Returns the list's entry.
    Ptr<ExpeditionInProgress> AddExpedition(ExpeditionInProgress expedition);

    FIELDS(expeditionInProgress, expeditionIndex)
};

} // namespace saltmarrow
