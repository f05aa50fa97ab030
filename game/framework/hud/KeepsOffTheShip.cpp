/*
 * Each frame has the badge settle in one of its two places, then moves `shown` towards 0 while the
 * overlap with the ship still holds there, and towards 1 otherwise; AdjustLook multiplies the
 * tint's alpha by it.
 */
#include "game/framework/hud/KeepsOffTheShip.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"

#include <algorithm>

namespace saltmarrow {

REGISTER_BEHAVIOUR(KeepsOffTheShip)

void KeepsOffTheShip::Awake()
{
    places.Remember(*Object());
}

void KeepsOffTheShip::LateUpdate()
{
    const bool isOnTheShip = places.Settle(*Object(), otherPlace, [this] { return IsOnTheShip(); }) && IsOnTheShip();
    // With a fadeTime of 0.2 and a frame of 0.05 seconds the step is 0.25, so four frames fade it
    // out. A fadeTime of 0 is not divided by and switches at once.
    const float step = fadeTime > 0 ? Time::RealDelta() / fadeTime : 1;
    shown = std::clamp(shown + (isOnTheShip ? -step : step), 0.0f, 1.0f);
}

bool KeepsOffTheShip::IsOnTheShip() const
{
    const GameEntity ship = sceneSystem->GetPlayerShip();
    const Handle<Camera> camera = cameraService->activeCamera();
    if (!ship || !ship.hasView() || !camera)
        return false;
    const std::optional<Rect> picture = GameUtils::GetScreenPicture(ship.viewObject(), *camera);
    return picture && Object()->Rect().WorldRect().Overlaps(*picture);
}

} // namespace saltmarrow
