// The one seedable generator that play draws from, so that a seed and the same touches give the same game.
#pragma once

#include "engine/base/Error.h"
#include "engine/base/Math.h"

#include <cstdint>

namespace saltmarrow {

// Main thread only, and not for secrets or identifiers.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // Both ends are possible.
    static float Value();
    static float Range(float min, float max);
    // `max` is excluded; an empty range gives `min`.
    static int Range(int min, int max);
    static Vec2 InsideUnitCircle();

    template <class List>
    static auto& Pick(List& list)
    {
        if (list.empty())
            Fail("Cannot pick from an empty list");
        return list[Range(0, static_cast<int>(list.size()))];
    }
};

} // namespace saltmarrow
