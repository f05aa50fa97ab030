#pragma once

#include "game/core/ValueTypes.h"

#include <string>

namespace saltmarrow {

// Tuning of the ships that run away ("Flee") and the ships that attack ("Fighter").
struct AIConfig {
    std::string id;
    float aiFleeRoamRadius = 0;
    float aiFleeDistance = 0;
    FloatRange aiFleeRoamThinkTime;
    FloatRange aiFleeFightThinkTime;
    float aiFleeFightMaxTime = 0;
    float aiFighterRoamRadius = 0;
    FloatRange aiFighterRoamThinkTime;
    float aiFighterPlayerTargetRadius = 0;
    FloatRange aiFighterFightThinkTime;

    FIELDS(id, aiFleeRoamRadius, aiFleeDistance, aiFleeRoamThinkTime, aiFleeFightThinkTime, aiFleeFightMaxTime,
           aiFighterRoamRadius, aiFighterRoamThinkTime, aiFighterPlayerTargetRadius, aiFighterFightThinkTime)
};

} // namespace saltmarrow
