#include "game/islands/grid/GridRendererSystem.h"

#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

#include <algorithm>
#include <utility>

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

// The cell stays dirty while its occupant is sorted, so that it gets its own place in the order too.
void SortIfDirty(CellComponent& cell)
{
    if (cell.isDirty)
        SortOccupant(cell.occupant);
    cell.isDirty = false;
}

} // namespace

// Sorting an occupant gives the same drawing order whichever of its cells asks first, so the cells that the grid
// reports can be taken in any order. New cells begin dirty unreported, and are found by a look over all cells.
void GridRendererSystem::Execute()
{
    const GridService::Cells reported = gridService->TakeDirtyCells();
    const EntitySnapshot<GameEntity> cells = Entities(GameMatcher::Cell);
    if (!cellsSeen || !cellsSeen->IsSameAs(cells)) {
        for (GameEntity entity : cells)
            SortIfDirty(entity.cell());
        cellsSeen = cells;
        return;
    }
    for (GameEntity entity : reported) {
        if (entity.isEnabled() && entity.hasCell())
            SortIfDirty(entity.cell());
    }
}

} // namespace saltmarrow
