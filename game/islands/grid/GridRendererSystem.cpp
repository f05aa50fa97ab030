#include "game/islands/grid/GridRendererSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

#include <algorithm>
#include <unordered_map>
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

// Of a land tile's view, the foam about its shore.
constexpr char kSurf[] = "Surf";

SpriteRenderer* SurfOf(GameEntity cell)
{
    const ObjectRef view = cell.hasView() ? cell.viewObject() : ObjectRef();
    const ObjectRef surf = view ? view->Find(kSurf) : ObjectRef();
    return surf ? surf->FindComponent<SpriteRenderer>() : nullptr;
}

// On the skewed grid of an island, the foam of a land tile reaches no further than the eight tiles around it, which are
// drawn over it: only where one of those is missing can it be seen. Inland it is not drawn, lest it be placed and
// worked out every frame for nothing; it goes on moving, so that it is where it would have been if it shows again.
// Views come back from their pool as they were left, so each tile is told which way it is.
void DrawSurfOnlyOnShores(const GridData& grid)
{
    if (grid.settings.type != GridType::ISO)
        return;
    std::unordered_map<IntVector2, SpriteRenderer*> land;
    for (const auto& [at, cell] : grid.cells)
        if (SpriteRenderer* const surf = SurfOf(cell))
            land.emplace(at, surf);
    for (const auto& [at, surf] : land) {
        bool isInland = true;
        for (int row = -1; row <= 1 && isInland; ++row)
            for (int column = -1; column <= 1 && isInland; ++column)
                isInland = land.contains({at.x + row, at.y + column});
        surf->SetEnabled(!isInland);
    }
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
        if (const Ptr<GridData> grid = gridService->grid())
            DrawSurfOnlyOnShores(*grid);
        return;
    }
    for (GameEntity entity : reported) {
        if (entity.isEnabled() && entity.hasCell())
            SortIfDirty(entity.cell());
    }
}

} // namespace saltmarrow
