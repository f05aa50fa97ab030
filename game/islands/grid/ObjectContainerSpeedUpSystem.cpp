/*
 * Shortens the timer of a tapped object by one, provided it has both an object container and a
 * timed command. Taps on the UI are ignored, and no tap is ever reported as handled.
 */
#include "game/islands/grid/ObjectContainerSpeedUpSystem.h"

#include "game/core/components/GridComponents.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/gesture/GestureService.h"

namespace saltmarrow {

bool ObjectContainerSpeedUpSystem::HandleTouchUp(Vec2 screenPos)
{
    if (GestureService::IsOnUI())
        return false;
    const GameEntity target =
        GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(), *gridService, false);
    if (target.hasObjectContainer() && target.hasTimedCommand())
        target.timedCommand().remainingTime -= 1;
    return false;
}

} // namespace saltmarrow
