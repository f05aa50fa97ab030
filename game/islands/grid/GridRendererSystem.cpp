#include "game/islands/grid/GridRendererSystem.h"

#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"

#include <algorithm>

namespace saltmarrow {

namespace {

void SortOccupant(GameEntity occupant)
{
    if (!occupant.hasGrid() || occupant.grid().cells.empty())
        return;
    std::vector<GameEntity>& cells = occupant.grid().cells;
    std::ranges::stable_sort(cells, {}, &GameEntity::zPosition);
    for (GameEntity cell : cells)
        if (std::exchange(cell.cell().isDirty, false))
            GameUtils::SetSpriteSortingOrder(cell, GameUtils::GetBaseSortingOrder(cell));
    GameUtils::SetSpriteSortingOrder(occupant, GameUtils::GetBaseSortingOrder(cells.front()) +
                                                   Constants::SORTING_ORDER_GRID_OBJECTS);
}

} // namespace

void GridRendererSystem::Execute()
{
    for (GameEntity entity : Entities(GameMatcher::Cell)) {
        CellComponent& cell = entity.cell();
        if (cell.isDirty)
            SortOccupant(cell.occupant);
        cell.isDirty = false;
    }
}

} // namespace saltmarrow
