/*
 * Scatters objects over a square on the water, drawing x before z.
 */
#include "game/sea/zones/ZoneSpace.h"

#include "engine/base/Random.h"

namespace saltmarrow {

Vec3 RandomOffset(float reach)
{
    const float x = Random::Range(-reach, reach);
    return {x, 0, Random::Range(-reach, reach)};
}

} // namespace saltmarrow
