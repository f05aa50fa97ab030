/*
 * Holds the rules for changing ship AI state, weapons and spawn groups. Entering a state starts
 * its clocks afresh and draws a new position beside the target.
 */
#include "game/core/components/ZoneComponents.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace saltmarrow {

void AIShipComponent::ChangeState(AIShipState newState)
{
    thinkTime = 0;
    stateTime = 0;
    currentState = newState;
    fightTarget = {};
    ChooseRandomDistanceValues();
}

// The front distance is negative and the side distance positive, so their signs differ.
void AIShipComponent::ChooseRandomDistanceValues()
{
    frontDistance = Random::Range(-3.0f, -2.0f);
    sideDistance = Random::Range(2.0f, 4.0f);
}

// The copy keeps the modifier out of the shared stats row. Damage 5 with modifier 1.5 gives 7.5,
// stored as 7.
Weapon::Weapon(const WeaponStatsData& stats, float modifier) : baseStats(stats.DeepCopy())
{
    baseStats.damage = std::trunc(baseStats.damage * modifier);
}

// A maxSize of 0 makes a group that is full from the start.
bool GroupSpawnerComponent::IsFull() const
{
    return std::ssize(containedUniqueIds) >= maxSize;
}

bool GroupSpawnerComponent::AddInGroup(std::int64_t uniqueId)
{
    if (IsFull() || Contains(containedUniqueIds, uniqueId))
        return false;
    containedUniqueIds.push_back(uniqueId);
    return true;
}

// Frees a place for AddInGroup; false means the id was not a member.
bool GroupSpawnerComponent::RemoveFromGroup(std::int64_t uniqueId)
{
    const auto member = std::ranges::find(containedUniqueIds, uniqueId);
    if (member == containedUniqueIds.end())
        return false;
    containedUniqueIds.erase(member);
    return true;
}

void ZoneObjectStateVFXComponent::Cleanup() const
{
    if (smokeVFX)
        smokeVFX->SetActive(false);
}

} // namespace saltmarrow
