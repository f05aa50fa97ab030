#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CameraService;
class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class DragSystem;
class GridService;
class IGameServiceLocator;
class MergeSystem;
class ObjectSelectorHUDSystem;
class Routine;
class SceneSystem;
class StarMissionSystem;

// Takes deliveries into order lists, and moves each list on to its reward.
class OrderListSystem final : public AwakeStateSystem,
                              public IExecuteSystem,
                              public ITearDownSystem,
                              public IDragHandler,
                              public IEventListener<GameEntity> {
public:
    // How long a delivered object flies.
    static constexpr float kDeliverySeconds = 0.3f;

    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

    bool HandleDragStart(Vec2) override { return false; }
    bool HandleDrag(Vec2) override { return false; }
    bool HandleDragEnd(Vec2 screenPos) override;
    bool HandleDragCancel(Vec2) override { return false; }

    // The id of the entry that takes the object; empty when the list refuses it.
    std::string OrderThatTakes(GameEntity object, GameEntity orderEntity);
    // Counts one object of that level.
    void AddOrder(const std::string& orderId, int level, GameEntity orderEntity);
    // Takes a counted object off the grid and sends its view into the building.
    void FlyInto(GameEntity object, GameEntity orderEntity);
    // Moves the list on as far as it can go now.
    void TryCompleteOrder(GameEntity orderEntity);
    // The same for the occupant of the cell, after a delivery; the object is removed after the delay.
    void TryCompleteOrder(GameEntity object, GameEntity cell, float delay);
    // Gives the rewards, whatever state the list is in.
    void CompleteOrder(GameEntity orderEntity, const OrderListData& data);

    // Whether the grid can take the object that the list gives.
    bool HasEnoughSpaceForCompletion(const OrderListData& data);
    bool IsDiscoveryMet(const OrderListData& data);
    bool IsMissionStepMet(const OrderListData& data);
    bool IsLockedByLevel(const OrderListData& data);

private:
    void Awake() override;
    GameEntity DropTarget(Vec2 screenPos, GameEntity object);
    // What the player is told when the building under the finger refuses the object; empty when it says nothing.
    std::string WhyRefused(GameEntity object, GameEntity building);
    // What the player is told when the object lands beside a building that would take it.
    void AnswerWhereToDrop(GameEntity object, Vec2 screenPos);
    std::string WhereToDrop(GameEntity object, GameEntity cell);
    GameEntity LandingCell(Vec2 screenPos) const;
    bool IsSaleStallFor(GameEntity building, GameEntity object) const;
    std::string WhereTheLessonWantsIt(GameEntity object);
    Routine Deliver(GameEntity object, GameEntity orderEntity);
    Routine Remove(GameEntity object, GameEntity cell, float delay);
    void SpawnLeftovers(GameEntity orderEntity);
    void UpdateCompletionState(GameEntity orderEntity);
    void CompleteIfThereIsRoom(GameEntity orderEntity);
    void GrantProgress(GameEntity orderEntity, const OrderListData& data);

    Inject<CameraService> cameraService;
    Inject<GridService> gridService;
    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<ObjectSelectorHUDSystem> objectSelectorHUD;
    Inject<SceneSystem> sceneSystem;
    Inject<StarMissionSystem> starMissionSystem;
    Inject<IGameServiceLocator> serviceLocator;
    Inject<DragSystem> dragSystem;
    Inject<MergeSystem> mergeSystem;

    GameEntity dragged;
    Ptr<ProgressionData> progressionData;
};

// When a level starts, moves on the lists that were left waiting: for an arena victory, or by leaving the level in the
// middle of their last delivery.
class OrderListArenaStateUpdaterSystem final : public IInitializeSystem {
public:
    void Initialize() override;

private:
    Inject<OrderListSystem> orderListSystem;
};

} // namespace saltmarrow
