/*
 * Draws floats, integers and points from one 64-bit Mersenne Twister, seeded from the system until
 * a seed is set. Each draw advances that shared state, so adding or reordering calls changes what
 * later ones return.
 */
#include "engine/base/Random.h"

#include <cmath>
#include <random>

namespace saltmarrow {
namespace {

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

// The standard distributions differ between libraries, and a seed must give the same game everywhere.
float Random::Value()
{
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return static_cast<float>(Generator()() & steps) / static_cast<float>(steps);
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

Vec2 Random::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * kPi);
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

} // namespace saltmarrow
