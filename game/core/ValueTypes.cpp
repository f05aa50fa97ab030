/*
 * Hashes integer vectors component by component and draws random values from ranges.
 */
#include "game/core/ValueTypes.h"

#include "engine/base/Random.h"

#include <initializer_list>

namespace saltmarrow {

namespace {

// 32-bit FNV-1 over whole components.
std::int32_t Hash(std::initializer_list<int> components)
{
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. Order matters: {1,
    // 2} and {2, 1} hash differently.
    std::uint32_t hash = 2166136261u;
    for (int component : components)
        hash = (hash * 16777619u) ^ std::uint32_t(component);
    return std::int32_t(hash);
}

} // namespace

std::int32_t IntVector2::GetHashCode() const
{
    return Hash({x, y});
}

std::int32_t IntVector3::GetHashCode() const
{
    return Hash({x, y, z});
}

float FloatRange::GetRange() const
{
    return Random::Range(min, max);
}

int IntRange::GetRange() const
{
    // The int arguments select the overload that excludes max.
    return Random::Range(min, max);
}

} // namespace saltmarrow
