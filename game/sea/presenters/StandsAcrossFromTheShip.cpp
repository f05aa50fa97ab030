#include "game/sea/presenters/StandsAcrossFromTheShip.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/Components.h"
#include "game/core/entities/SceneSystem.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(StandsAcrossFromTheShip)

void StandsAcrossFromTheShip::LateUpdate()
{
    const ObjectRef island = Object()->Parent();
    const GameEntity ship = sceneSystem->GetPlayerShip();
    if (!island || !ship || !ship.hasView())
        return;
    Vec3 toShip = ship.position() - island->Position();
    toShip.y = 0;
    if (toShip == Vec3(0))
        return;
    const float across = -toShip.x / Magnitude(toShip) * distance;
    Object()->SetPosition(island->Position() + Vec3(across, 0, 0));
}

} // namespace saltmarrow
