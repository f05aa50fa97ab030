#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureHandlers.h"

#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class FactoryEntity;
class GridService;

// While an object is dragged, marks the cells it would cover, its merge partners and the ship's slots that take it.
class GridHighlightSystem final : public IInitializeSystem,
                                  public IExecuteSystem,
                                  public ITearDownSystem,
                                  public IDragHandler,
                                  public IEventListener<GameEntity> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

    bool HandleDragStart(Vec2) override { return false; }
    bool HandleDrag(Vec2) override { return false; }
    bool HandleDragEnd(Vec2 screenPos) override;
    bool HandleDragCancel(Vec2 screenPos) override { return HandleDragEnd(screenPos); }

private:
    void ShowMergePartners();
    std::vector<GameEntity> Highlight(const std::vector<GameEntity>& cells, const std::string& templateKey);
    void ClearFootprint();
    void ClearAll();

    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryEntity> factoryEntity;
    Inject<GridService> gridService;

    GameEntity dragged;
    GameEntity draggedOnCell;
    std::vector<GameEntity> dragHighlights;
    // Every highlight made and not yet cleared, oldest first. Only this system makes highlights, so that clearing them
    // from this list spares the store a search through every entity after each change to them.
    std::vector<GameEntity> made;
};

} // namespace saltmarrow
