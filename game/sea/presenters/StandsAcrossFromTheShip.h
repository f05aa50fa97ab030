#pragma once

#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"

namespace saltmarrow {

class SceneSystem;

// Keeps a point over an island's middle, such as the one its sign stands at, to the side away from the player's ship,
// so that the sign, which is wider than the island, never lies over a ship that has come up to the shore from east or
// west. From north or south the middle is clear of the ship; and the point does not go up or down, where it would
// take the sign towards the bars at the window's top and foot.
class StandsAcrossFromTheShip final : public Behaviour {
public:
    float distance = 1.8f; // world units from the island's middle, with the ship due east or west
    FIELDS(distance)

private:
    void LateUpdate() override;

    Inject<SceneSystem> sceneSystem;
};

} // namespace saltmarrow
