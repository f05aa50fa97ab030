/*
 * Judges in LateUpdate how far the plate has been lifted above the height kept in Awake, and moves
 * `shown` towards 0 or 1, which AdjustLook multiplies into the alpha.
 */
#include "game/sea/presenters/StaysByItsShip.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/components/Components.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(StaysByItsShip)

void StaysByItsShip::Awake()
{
    restingHeight = Object()->Rect().AnchoredPosition().y;
}

void StaysByItsShip::LateUpdate()
{
    const Handle<HUD_Object> hud = Object()->GetComponentInParent<HUD_Object>();
    const GameEntity ship = hud ? hud->entity : GameEntity();
    const bool isPlayers = ship.hasZoneObjectStats() && ship.zoneObjectStats().isPlayer;
    const bool isFar = Object()->Rect().AnchoredPosition().y - restingHeight > farthest;
    const float wanted = isPlayers && isFar ? 0.0f : 1.0f;
    // With a fadeTime of 0.15, a frame of 0.03 s moves `shown` by 0.2; a time of zero switches at
    // once.
    shown = fadeTime > 0 ? MoveTowards(shown, wanted, Time::RealDelta() / fadeTime) : wanted;
}

} // namespace saltmarrow
