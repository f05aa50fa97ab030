/*
 * Keeps the object's first local place in Awake, and in LateUpdate blends from it, worked out
 * afresh each time, to a place away from the player's ship.
 */
#include "game/sea/presenters/StandsAcrossFromTheShip.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/Components.h"
#include "game/core/entities/SceneSystem.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(StandsAcrossFromTheShip)

void StandsAcrossFromTheShip::Awake()
{
    restingPosition = Object()->LocalPosition();
}

void StandsAcrossFromTheShip::LateUpdate()
{
    const ObjectRef island = Object()->Parent();
    const GameEntity ship = sceneSystem->GetPlayerShip();
    if (!island || !ship || !ship.hasView())
        return;
    Vec3 toShip = ship.position() - island->Position();
    toShip.y = 0;
    const float distance = Magnitude(toShip);
    // With the defaults, a ship 5 units off gives (6 - 5) / (6 - 4) = 0.5.
    const float nearness = std::clamp((farthest - distance) / (farthest - nearest), 0.0f, 1.0f);
    if (nearness == 0 || distance == 0) {
        Object()->SetLocalPosition(restingPosition);
        return;
    }
    const Vec3 way = toShip / distance;
    // With the defaults, a ship due east at the shore gives x = -1.8; one due north brings z to 0,
    // while from the south z stays at rest.
    const Vec3 place(-way.x * aside * nearness, restingPosition.y,
                     restingPosition.z * (1 - std::max(0.0f, way.z) * nearness));
    Object()->SetLocalPosition(place);
}

} // namespace saltmarrow
