#pragma once

#include "engine/di/Inject.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/gesture/GestureHandlers.h"

#include <string>

namespace saltmarrow {

class CameraService;
class CommandSystem;
class GridService;
class SceneSystem;

// Raises the tap events for the entity under the finger and runs its tap commands. It never consumes a gesture.
class TapCommandSystem final : public ITouchHandler, public ITouchHoldHandler {
public:
    bool HandleTouchDown(Vec2 screenPos) override;
    bool HandleTouchUp(Vec2 screenPos) override;
    bool HandleDoubleTouch(Vec2 screenPos) override;

    bool HandleTouchHoldStart(Vec2, float) override { return false; }
    bool HandleTouchHold(Vec2, float) override { return false; }
    bool HandleTouchHoldEnd(Vec2 screenPos, float holdTime) override;

    // A tap on the object made another way, as on the bubble that asks for one.
    void TapOn(GameEntity entity);

    // The squash with which an object answers a tap.
    static void AnimateObjectTouch(GameEntity entity);

private:
    GameEntity TappableAt(Vec2 screenPos) const;
    void Tap(Vec2 screenPos, const char* eventId, std::string CommandComponent::*commandId);
    void TapOn(GameEntity entity, const char* eventId, std::string CommandComponent::*commandId);

    Inject<CommandSystem> commandSystem;
    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    Inject<GridService> gridService;
    bool isTapOnUI = false;
};

} // namespace saltmarrow
