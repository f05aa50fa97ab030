#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/gesture/GestureHandlers.h"

#include <functional>
#include <string>

namespace saltmarrow {

class CameraService;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class FactoryGUI;
class GridService;
class SceneSystem;

// Drags grid objects from cell to cell; a drag that picks nothing up pans the camera, which then glides on.
// A dragged object stays attached to its cells: only its view follows the finger.
class DragSystem final : public IInitializeSystem,
                         public IExecuteSystem,
                         public ITearDownSystem,
                         public ITouchHandler,
                         public IDragHandler {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override { Cancel(); }

    bool HandleTouchDown(Vec2 screenPos) override;
    bool HandleTouchUp(Vec2) override { return false; }
    bool HandleDoubleTouch(Vec2) override { return false; }
    bool HandleDragStart(Vec2 screenPos) override;
    bool HandleDrag(Vec2 screenPos) override;
    bool HandleDragEnd(Vec2 screenPos) override;
    bool HandleDragCancel(Vec2 screenPos) override;

    GameEntity Dragged() const { return dragged; }
    // For a handler that consumes the drop: the object is that handler's from here on.
    void ForgetDrag();
    // The object goes back to its cells.
    void Cancel();
    // Said at the finger if this drag ends with the object set down on a cell, as nothing else took it, unless `unless`
    // holds for the object once it is down.
    void AnswerOnDrop(std::string text, std::function<bool(GameEntity)> unless = {})
    {
        answer = std::move(text);
        answerUnless = std::move(unless);
    }

private:
    void PickUp(GameEntity object);
    void Drop(GameEntity object, Vec3 groundPos);
    GameEntity DropCell(GameEntity object, Vec3 groundPos) const;
    void Pan(Vec2 screenPos);
    void MoveCamera(Vec3 delta);

    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    Inject<DataProviderSystem> dataProvider;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    Inject<FactoryGUI> factoryGUI;

    Ptr<const GameConfig> gameConfig;
    GameEntity touched;
    std::string answer;
    std::function<bool(GameEntity)> answerUnless;
    GameEntity dragged;
    bool isDragging = false;
    Vec2 currentPos{0}; // of a pan, on the screen
    Vec3 deltaPos{0};   // its last step, in the world
    bool inertia = false;
    float timer = 0;
};

} // namespace saltmarrow
