#pragma once

#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

// What a level's record keeps of a grid object besides its place.
void SaveGridObjectState(GameEntity object, RuntimeGridObjectData& entry);

// The object's timers also catch up with the seconds since the entry was written.
void RestoreGridObjectState(GameEntity object, const RuntimeGridObjectData& entry, float elapsed);

// Whether the entry's timer or its order's completion runs out within that time.
bool HasTimerRunOut(const RuntimeGridObjectData& entry, float elapsed);

} // namespace saltmarrow
