// What hiring from a card and hiring on the spot have in common.
#pragma once

#include "engine/base/Math.h"
#include "game/core/data/RecordsFwd.h"

#include <cstdint>
#include <vector>

namespace saltmarrow::CrewHiring {

// Pays for the member, who is then available but not yet aboard. False for one who is hired already, and when the
// player is short and has been asked to get more.
bool TryHire(const PlayerCrewMember& member);
void RewardXp(const CrewMemberData& hired, Vec3 screenPos);

// Says, in the middle of the screen, that a hired member who has left the level waits ashore, in the crew list:
// `noBerth` when the ship had no berth for him.
void SayWaitsAshore(const PlayerCrewMember& member, bool noBerth);

// The unique ids of the members whom the crew panel marks as new.
std::vector<std::int64_t> NewCrew();
void SetNewCrew(std::vector<std::int64_t> uniqueIds);

} // namespace saltmarrow::CrewHiring
