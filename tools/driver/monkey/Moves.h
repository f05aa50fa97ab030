// What the monkey can do with its hands, and to the machine.
#pragma once

#include "tools/driver/Vocabulary.h"

#include <span>

namespace saltmarrow::driver {

struct Move {
    std::string_view name;
    int weight;
    // False when there was nothing to do it to, or it did not take.
    bool (*make)(Session&);
};

// Touches aimed at what is there, and some aimed at nothing.
std::span<const Move> HandMoves();
// Pauses, clock jumps and new window sizes.
std::span<const Move> MachineMoves();

// Puts something that an order is waiting for on the grid, so that the story moves on sooner than by luck.
bool GiveWantedObject(Session& session);

// Whether enough of the world is clear of the interface to play in it.
bool IsWorldInReach();
// The paths of the controls that a tap would work now.
std::vector<std::string> ControlsInReach();

} // namespace saltmarrow::driver
