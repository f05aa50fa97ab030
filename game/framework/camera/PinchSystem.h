#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CameraService;
class DataProviderSystem;
struct GameConfig;

// Zooms and pans the island camera with two fingers, and lets an overstretched zoom spring back.
class PinchSystem final : public IInitializeSystem, public IPinchHandler {
public:
    void Initialize() override;
    bool HandlePinchStart(Vec2 first, Vec2 second) override;
    bool HandlePinch(Vec2 first, Vec2 second) override;
    bool HandlePinchEnd() override;

private:
    Vec3 PointBetweenFingers() const;

    Inject<CameraService> cameraService;
    Inject<DataProviderSystem> dataProvider;
    Vec3 startPos{0};
    Vec2 firstScreenPos{0};
    Vec2 secondScreenPos{0};
    Ptr<const GameConfig> gameConfig;
};

} // namespace saltmarrow
