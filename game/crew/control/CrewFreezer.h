// Stops the hired crew while a panel covers the level. A job is dropped, and not taken up again.
#pragma once

#include "game/core/entities/GameEntity.h"

namespace saltmarrow::CrewFreezer {

void Freeze(GameEntity member);
void FreezeAll();
void UnfreezeAll();

} // namespace saltmarrow::CrewFreezer
