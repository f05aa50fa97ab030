#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class GUIService;
class JoystickHUD;
class SceneSystem;

// The joystick: a drag over the sea steers the player's ship from where the drag began towards the finger.
class PlayerShipControlSystem final : public AwakeStateSystem, public ITearDownSystem, public IDragHandler {
public:
    void Initialize() override;
    void TearDown() override;

    bool HandleDragStart(Vec2 screenPos) override;
    bool HandleDrag(Vec2 screenPos) override { return MoveTowardTouchPos(screenPos); }
    bool HandleDragEnd(Vec2) override { return ClearShipTargetDirection(); }
    bool HandleDragCancel(Vec2) override { return ClearShipTargetDirection(); }

private:
    void Awake() override;
    bool MoveTowardTouchPos(Vec2 finger);
    bool ClearShipTargetDirection();
    void DrawJoystickUnderPanels();
    GameEntity GetPlayerShip();
    void TrySetCenterPosition(Vec2 finger);
    // Gives the knob's position.
    Vec2 ClampCenterPositionDistanceFrom(Vec2 finger);

    Inject<SceneSystem> sceneSystem;
    Inject<DatabaseService> database;
    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;

    Vec2 centerPos{0}; // zero while there is none
    Ptr<const GameConfig> gameConfig;
    GameEntity playerShip; // for the length of one drag
    Handle<JoystickHUD> joystickHud;
    bool dragOnUI = false;
};

} // namespace saltmarrow
