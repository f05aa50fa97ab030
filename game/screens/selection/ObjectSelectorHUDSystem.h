#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CameraService;
class DataProviderSystem;
class GridService;
class HUD_Service;
class OrderListSystem;
class SceneSystem;

// Decides which widget each entity shows: at rest, after a tap, during a drag and under a held finger. It watches
// gestures without ever consuming one.
class ObjectSelectorHUDSystem final : public IInitializeSystem,
                                      public IDragHandler,
                                      public ITouchHandler,
                                      public ITouchHoldHandler,
                                      public IEventListener<GameEntity> {
public:
    void Initialize() override;

    // `moveCamera` moves it only for objects that ask to be centred.
    void ShowSelectedHUDForEntity(GameEntity entity, bool moveCamera, bool forceMoveCamera);
    void ShowIdleHUDForEntity(GameEntity entity);
    // Every entity but the selected ones.
    void ResetHUDForAllEntities();
    // The camera takes `delay` real seconds, and the flash comes when it has arrived.
    void FocusOnObject(GameEntity entity, bool moveCamera, bool flash, float delay);

    bool HandleDragStart(Vec2) override { return false; }
    bool HandleDrag(Vec2) override { return false; }
    bool HandleDragEnd(Vec2) override { return false; }
    bool HandleDragCancel(Vec2 screenPos) override;
    bool HandleTouchDown(Vec2 screenPos) override;
    bool HandleTouchUp(Vec2 screenPos) override;
    bool HandleDoubleTouch(Vec2 screenPos) override { return HandleTouchUp(screenPos); }
    bool HandleTouchHoldStart(Vec2 screenPos, float holdTime) override;
    bool HandleTouchHold(Vec2 screenPos, float holdTime) override;
    bool HandleTouchHoldEnd(Vec2 screenPos, float holdTime) override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

    // Set by tutorials: taps, holds and game events change nothing.
    bool lockSelection = false;

private:
    void Deselect();
    void ShowDropHUDForOrderList(GameEntity dragged);
    void CloseOtherCounters(GameEntity selected);
    void ShowOnTop(const std::string& hudId, GameEntity entity);
    GameEntity EntityAt(Vec2 screenPos) const;
    bool CanHold() const;
    void CompleteHold();

    Inject<HUD_Service> hudService;
    Inject<SceneSystem> sceneSystem;
    Inject<CameraService> cameraService;
    Inject<GridService> gridService;
    Inject<DataProviderSystem> dataProvider;
    Inject<OrderListSystem> orderLists;
    GameEntity touchedSelected; // by the last tap, or under a running hold
    GameEntity holdSelected;
    bool isOnUI = false;
};

} // namespace saltmarrow
