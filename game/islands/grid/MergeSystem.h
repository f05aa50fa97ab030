#pragma once

#include "engine/di/Inject.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CameraService;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class DragSystem;
class FactoryEntity;
class FactoryGUI;
class GridService;

// Turns an object that is dropped on its partner into the next thing of its chain.
class MergeSystem final : public IDragHandler, public IEventListener<GameEntity> {
public:
    MergeSystem();

    void Receive(const std::string& eventId, const GameEntity& entity) override;
    bool HandleDragStart(Vec2) override { return false; }
    bool HandleDrag(Vec2) override { return false; }
    bool HandleDragEnd(Vec2 screenPos) override;
    bool HandleDragCancel(Vec2) override { return false; }

    // The output appears at `cell`. When it would have no room the player is told, both objects stay on the grid, and
    // the answer is false.
    bool Merge(GameEntity object, GameEntity partner, const MergeComboData& combo, GameEntity cell);
    // For a handler that consumes the drop.
    void ForgetDrag() { dragged = {}; }

private:
    bool MakeRoomForOutput(GameEntity object, GameEntity partner, const std::string& output);
    void Consume(GameEntity object, GameEntity partner);

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<CommandSystem> commandSystem;
    Inject<CameraService> cameraService;
    Inject<FactoryEntity> factoryEntity;
    Inject<FactoryGUI> factoryGUI;
    Inject<GridService> gridService;
    Inject<DragSystem> dragSystem;

    GameEntity dragged;
};

} // namespace saltmarrow
