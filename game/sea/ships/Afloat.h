// The test that systems at sea put to an entity they have kept from an earlier frame.
#pragma once

#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

inline bool IsAfloat(GameEntity entity)
{
    return entity.hasView() && !entity.isDestroyZoneEntity();
}

inline float SqrDistance(GameEntity from, GameEntity to)
{
    return SqrMagnitude(to.position() - from.position());
}

} // namespace saltmarrow
