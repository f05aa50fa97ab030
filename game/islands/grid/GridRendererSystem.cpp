#include "game/islands/grid/GridRendererSystem.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/islands/grid/GridService.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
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

// The parts of a land tile's view that lie under the tiles around it, and how many rings of tiles about it they reach
// into: the foam the first, the shallows the third. (The side of the shore shows through the seams between tiles.)
struct ShorePart {
    std::string_view name;
    int reach;
};
constexpr ShorePart kShoreParts[] = {{"Surf", 1}, {"Shallows", 3}};
constexpr int kFurthestReach = 3;

struct LandTile {
    std::array<SpriteRenderer*, std::size(kShoreParts)> parts{};
};

// A view with the foam is of land.
std::optional<LandTile> LandTileOf(GameEntity cell)
{
    const ObjectRef view = cell.hasView() ? cell.viewObject() : ObjectRef();
    if (!view)
        return std::nullopt;
    LandTile tile;
    for (std::size_t i = 0; i < std::size(kShoreParts); ++i)
        if (const ObjectRef part = view->Find(kShoreParts[i].name))
            tile.parts[i] = part->FindComponent<SpriteRenderer>();
    return tile.parts[0] ? std::optional(tile) : std::nullopt;
}

// On the skewed grid of an island, the tiles are drawn over the foam and shallows of all tiles. A part shows
// only where the rings of tiles that it reaches into are not all land; elsewhere it is not drawn, lest it be placed and
// worked out every frame for nothing. The foam goes on moving, so that it is where it would have been if it shows
// again. Views come back from their pool as they were left, so each tile is told which way it is.
void DrawShoresOnlyWhereTheyShow(const GridData& grid)
{
    // On any other grid the tiles need not lie edge to edge, so all of each is drawn.
    const bool isSkewed = grid.settings.type == GridType::ISO;
    std::unordered_map<IntVector2, LandTile> land;
    for (const auto& [at, cell] : grid.cells)
        if (const std::optional<LandTile> tile = LandTileOf(cell))
            land.emplace(at, *tile);
    // How many rings of land lie all about the tile, up to the furthest reach.
    const auto ringsOfLand = [&](IntVector2 at) {
        for (int ring = 1; ring <= kFurthestReach; ++ring) {
            for (int row = -ring; row <= ring; ++row) {
                const int step = std::abs(row) == ring ? 1 : 2 * ring;
                for (int column = -ring; column <= ring; column += step)
                    if (!land.contains({at.x + row, at.y + column}))
                        return ring - 1;
            }
        }
        return kFurthestReach;
    };
    for (const auto& [at, tile] : land) {
        const int rings = isSkewed ? ringsOfLand(at) : 0;
        for (std::size_t i = 0; i < std::size(kShoreParts); ++i)
            if (tile.parts[i])
                tile.parts[i]->SetEnabled(rings < kShoreParts[i].reach);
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
            DrawShoresOnlyWhereTheyShow(*grid);
        return;
    }
    for (GameEntity entity : reported) {
        if (entity.isEnabled() && entity.hasCell())
            SortIfDirty(entity.cell());
    }
}

} // namespace saltmarrow
