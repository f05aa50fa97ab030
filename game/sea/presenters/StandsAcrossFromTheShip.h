#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class SceneSystem;

// Moves a point of an island, such as the one its sign stands at, out of the way of the player's ship as the ship
// comes up to the shore, so that the sign, which is wider than the island, never lies over the ship: from east or
// west it goes to the other side, and from the north down to the island's middle. Farther off it stands where it
// was put, clear of the bars at the window's foot.
class StandsAcrossFromTheShip final : public Behaviour {
public:
    float aside = 1.8f; // world units to the side, with the ship due east or west at the shore
    float nearest = 4;  // world units between the island's middle and the ship, where it has moved all the way
    float farthest = 6; // and where it starts to move
    FIELDS(aside, nearest, farthest)

private:
    void Awake() override;
    void LateUpdate() override;

    Inject<SceneSystem> sceneSystem;
    Vec3 restingPosition{0}; // from the island's middle
};

} // namespace saltmarrow
