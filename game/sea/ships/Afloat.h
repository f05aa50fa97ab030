// What the systems at sea keep asking about an entity: whether it is still there, and how far away.
#pragma once

#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

inline bool IsAfloat(GameEntity entity)
{
    return entity.hasView() && !entity.isDestroyZoneEntity();
}

constexpr float Squared(float value)
{
    return value * value;
}

inline float SqrDistance(GameEntity from, GameEntity to)
{
    return SqrMagnitude(to.position() - from.position());
}

} // namespace saltmarrow
