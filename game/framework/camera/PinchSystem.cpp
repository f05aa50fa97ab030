/*
 * Turns a two-finger gesture into zoom and position requests to the camera service. The start
 * fixes a world point, each move measures against the previous finger positions, and the end
 * brings the zoom back into its resting range.
 */
#include "game/framework/camera/PinchSystem.h"

#include "engine/time/Time.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/framework/camera/CameraService.h"

namespace saltmarrow {

namespace {

constexpr float kSpringBackSeconds = 0.5f;

} // namespace

void PinchSystem::Initialize()
{
    gameConfig = dataProvider->GetGameConfig();
}

bool PinchSystem::HandlePinchStart(Vec2 first, Vec2 second)
{
    firstScreenPos = first;
    secondScreenPos = second;
    startPos = PointBetweenFingers();
    return false;
}

bool PinchSystem::HandlePinch(Vec2 first, Vec2 second)
{
    // Fingers going from 100 to 120 apart give a spread of 20, which is subtracted from the zoom
    // below.
    const float spread = Distance(first, second) - Distance(firstScreenPos, secondScreenPos);
    firstScreenPos = first;
    // Stored before the pan, because PointBetweenFingers reads these fields.
    secondScreenPos = second;

    const FloatRange& range = gameConfig->isoCameraStretchedZoomRange;
    cameraService->SetZoom(
        Clamp(cameraService->zoom() - spread * gameConfig->cameraZoomSpeed * Time::RealDelta(), range.min, range.max));
    // Keeps the point first pinched under the fingers.
    cameraService->SetPosition(cameraService->position() + (startPos - PointBetweenFingers()));
    return false;
}

bool PinchSystem::HandlePinchEnd()
{
    const FloatRange& range = gameConfig->isoCameraZoomRange;
    const float settled = Clamp(cameraService->zoom(), range.min, range.max);
    // Clamp returns a zoom already in range unchanged, so no tween starts then.
    if (settled != cameraService->zoom())
        cameraService->LerpZoom(settled, kSpringBackSeconds);
    return false;
}

Vec3 PinchSystem::PointBetweenFingers() const
{
    return cameraService->activeCamera()->ScreenToWorldPoint((firstScreenPos + secondScreenPos) / 2.0f);
}

} // namespace saltmarrow
