// Halving a timer for gems.
#pragma once

#include "engine/scene/SceneFwd.h"
#include "game/core/entities/GameEntity.h"

#include <string>

namespace saltmarrow {

// Takes the gems, halves the time (under 31 seconds it ends at its next step), flashes the widget and reports the
// spend. A player who is short is asked to get more instead, and the answer is false.
bool SpeedUpForGems(float& remainingTime, ObjectRef widget, const std::string& targetId,
                    const std::string& eventType = "halve_time");

// Whether the entity has a timer that is counting down.
bool HasRunningTimer(GameEntity entity);
// The same speed-up for that timer; nothing unless it runs.
void SpeedUpTimerOf(GameEntity entity, ObjectRef widget);

} // namespace saltmarrow
