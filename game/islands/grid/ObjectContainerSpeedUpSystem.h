#pragma once

#include "engine/di/Inject.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CameraService;
class GridService;
class SceneSystem;

// Takes a second off a producer's timer at every tap.
class ObjectContainerSpeedUpSystem final : public ITouchHandler {
public:
    bool HandleTouchDown(Vec2) override { return false; }
    bool HandleTouchUp(Vec2 screenPos) override;
    bool HandleDoubleTouch(Vec2 screenPos) override { return HandleTouchUp(screenPos); }

private:
    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    Inject<GridService> gridService;
};

} // namespace saltmarrow
