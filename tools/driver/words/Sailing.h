// Sailing the player's ship by real touches on the joystick, for the simulated player as for a script's words. Each
// ends early, without failing, when the ship is gone or a panel stops the game, and fails when the ship is not at sea
// or there is no such object.
#pragma once

#include <limits>
#include <string>

namespace saltmarrow::driver {

class Session;

// Follows the nearest object with that id until it is sunk, caught or collected, for at most `forSeconds`; it circles
// a ship at gun range.
void Chase(Session& session, const std::string& objectId, float limitSeconds,
           float forSeconds = std::numeric_limits<float>::max());
// Heads bow first for the nearest island with that id until the ship enters it or is asked something.
void DockAt(Session& session, const std::string& islandId, float limitSeconds);

} // namespace saltmarrow::driver
