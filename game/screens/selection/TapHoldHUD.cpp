/*
 * Drives the gauge of a hold: Setup empties it, and the caller then passes the filled share, 1
 * being full.
 */
#include "game/screens/selection/TapHoldHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TapHoldHUD)

void TapHoldHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    SetFillPercentage(0);
}

void TapHoldHUD::SetFillPercentage(float fill)
{
    fillImage->SetFillAmount(fill);
}

} // namespace saltmarrow
