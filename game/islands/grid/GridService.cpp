/*
 * Keeps the loaded grid and the record of which object stands on which cells. That record has two
 * sides, the occupant of each cell and the pivot and cell list of each object, and Attach and
 * DeAttach change both together. SetDown brings an object down by trying the wanted pivot, a swap,
 * the nearest fit and then the first fit. Lift remembers where an object stood until Attach gives
 * it cells again. Cells that are newly covered are queued as dirty, for the renderer to sort.
 */
#include "game/islands/grid/GridService.h"

#include "engine/base/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/components/Components.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/GameMatcher.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace saltmarrow {

namespace {

// The value that marks, in a footprint's data, a position the object covers.
constexpr int kCovered = 1;
constexpr float kTravelSeconds = 0.5f;

// The keys of the positions that have the value, in footprint order, whether or not there are cells.
std::vector<IntVector2> KeysUnder(GameEntity pivot, const Footprint& footprint, int value)
{
    std::vector<IntVector2> keys;
    if (!pivot.hasCell())
        return keys;
    const CellComponent& origin = pivot.cell();
    // The data is indexed by column, then row, and its first entry lies on the pivot. With the
    // pivot at row 4, column 7, the data {{1, 1}, {1, 0}} gives (4, 7), (5, 7) and (4, 8) for the
    // value 1.
    for (int column = 0; column < Count(footprint.data); ++column)
        for (int row = 0; row < Count(footprint.data[column]); ++row)
            if (footprint.data[column][row] == value)
                keys.push_back({origin.row + row, origin.column + column});
    return keys;
}

Footprint FootprintOf(const std::vector<std::vector<int>>& data)
{
    return data.empty() ? Footprint{} : Footprint{data};
}

Vec2 GroundPosition(const GridSettings& settings, IntVector2 key)
{
    // Rows raise a and columns lower b. From a start of (0, 0) with a spacing of (1, 1), row 2,
    // column 1 gives a = 2 and b = -1: the ground point (3, 1.5) on an ISO grid, (2, -1) on any
    // other.
    const float a = settings.startPos.x + settings.cellSpacing.x * key.x;
    const float b = settings.startPos.y - settings.cellSpacing.y * key.y;
    return settings.type == GridType::ISO ? Vec2(a - b, a + 0.5f * b) : Vec2(a, b);
}

float SquaredReach(const GridSettings& settings)
{
    const Vec2 step = settings.cellSpacing;
    // The square of half the way to a diagonal neighbour; on an ISO grid, the one a row on and a
    // column back. A spacing of (1, 1) gives a step of (0, 1.5) there, so 0.5625, which is a reach
    // of 0.75. It stays squared to be compared with squared distances.
    return 0.25f * SqrMagnitude(settings.type == GridType::ISO ? Vec2(step.x - step.y, step.x + 0.5f * step.y) : step);
}

// The first cell in the grid's order whose middle lies within reach of the point on the ground, with the positions of
// the cells before it, when asked for.
GameEntity FirstCellNear(const OrderedMap<IntVector2, GameEntity>& cells, float reach, Vec3 worldPos,
                         std::vector<Vec3>* passed)
{
    for (const auto& [key, cell] : cells) {
        const Vec3 position = cell.position();
        const Vec3 away = worldPos - position;
        // Height is left out. The circles of neighbouring cells can overlap, and the earlier cell
        // then wins even if the later one is nearer.
        if (SqrMagnitude(Vec2(away.x, away.z)) < reach)
            return cell;
        if (passed)
            passed->push_back(position);
    }
    return {};
}

// Keeps the earliest of the cells at the least distance.
struct Nearest {
    GameEntity cell;
    float distance = std::numeric_limits<float>::max();

    void Offer(GameEntity candidate, float candidateDistance)
    {
        if (candidateDistance < distance)
            *this = {candidate, candidateDistance};
    }
};

void SendViewToCell(GameEntity entity, bool tween)
{
    if (!entity.hasView())
        return;
    if (tween)
        entity.TweenToCell(kTravelSeconds, Ease::InOutCubic);
    else
        entity.PositionOnCell();
}

} // namespace

void GridService::Load(Ptr<GridData> gridData)
{
    Unload();
    loaded = std::move(gridData);
    PositionGridCellsView();
}

void GridService::Unload()
{
    if (!loaded)
        return;
    // The cells are gathered into a list first, because DestroyCells erases them from the map that
    // is being walked. `loaded` must still be set meanwhile.
    DestroyCells(GetAllCells([](GameEntity) { return true; }), true);
    loaded = nullptr;
}

void GridService::AddGrid(const GridData& other, GridAnchor anchor)
{
    const IntVector2 offset = GetCellOffsets(other, anchor);
    for (const auto& entry : other.cells) {
        // The cells are renumbered in place, and the shift is kept in levelOffset so that
        // MapPositionOf can undo it.
        CellComponent& cell = entry.second.cell();
        cell.row += offset.x;
        cell.column += offset.y;
        cell.levelOffset = offset;
        // try_emplace keeps the cell already there when the key is taken, and that overlap is
        // reported as a failure.
        if (!loaded->cells.try_emplace({cell.row, cell.column}, entry.second).second)
            Fail("The map \"{}\" overlaps the grid at row {}, column {}", other.mapPath, cell.row, cell.column);
    }
    RecalculateGridSize();
    PositionGridCellsView();
}

IntVector2 GridService::GetCellOffsets(const GridData& other, GridAnchor anchor) const
{
    // TOP and BOTTOM shift the columns, LEFT and RIGHT the rows. Added at the RIGHT of a grid of
    // 10 rows, the cell (2, 3) becomes (12, 3), and MapPositionOf still gives (2, 3).
    switch (anchor) {
    case GridAnchor::TOP:
        return {0, -other.size.y};
    case GridAnchor::BOTTOM:
        return {0, loaded->size.y};
    case GridAnchor::LEFT:
        return {-other.size.x, 0};
    case GridAnchor::RIGHT:
        return {loaded->size.x, 0};
    }
    return {};
}

void GridService::DestroyCells(Cells cells, bool destroyOccupant)
{
    for (GameEntity cell : cells) {
        if (!cell.hasCell())
            continue;
        // Read while the cell still has its component; the map entry is erased by this key further
        // down.
        const IntVector2 key{cell.row(), cell.column()};
        if (const GameEntity occupant = cell.cell().occupant; occupant.hasGrid()) {
            // Lift frees all the occupant's cells, so an object that covers several of them is
            // dealt with only once. One that is not destroyed stays in the lifted list, from where
            // SetDown can place it again.
            Lift(occupant);
            if (destroyOccupant)
                occupant.Destroy();
        }
        if (loaded)
            loaded->cells.erase(key);
        if (cell)
            cell.Destroy();
    }
    if (loaded)
        RecalculateGridSize();
}

void GridService::PositionGridCellsView()
{
    for (const auto& [key, cell] : AllCells()) {
        // Only the ground position is set; the cell keeps its height.
        const Vec2 ground = GroundPosition(loaded->settings, key);
        cell.SetPosition({ground.x, cell.yPosition(), ground.y});
    }
}

void GridService::RecalculateGridSize()
{
    // Distinct numbers are counted rather than the highest taken, since rows and columns can be
    // negative after a grid is added at the LEFT or TOP.
    std::unordered_set<int> rows;
    std::unordered_set<int> columns;
    for (const auto& [key, cell] : AllCells()) {
        rows.insert(key.x);
        columns.insert(key.y);
    }
    loaded->size = {Count(rows), Count(columns)};
}

const OrderedMap<IntVector2, GameEntity>& GridService::AllCells() const
{
    // Stands in while no grid is loaded, so that the searches find nothing instead of each having
    // to check.
    static const OrderedMap<IntVector2, GameEntity> none;
    return loaded ? loaded->cells : none;
}

GameEntity GridService::GetCell(int row, int column) const
{
    const auto found = AllCells().find({row, column});
    return found == AllCells().end() ? GameEntity() : found->second;
}

GameEntity GridService::GetCell(Vec3 worldPos) const
{
    return loaded ? FirstCellNear(AllCells(), SquaredReach(loaded->settings), worldPos, nullptr) : GameEntity();
}

GameEntity GridService::GetClosestCell(Vec3 worldPos, bool emptyOnly, const Cells& ignore,
                                       std::string_view typeId) const
{
    const auto accepts = [&](GameEntity cell) {
        return !Contains(ignore, cell) && !(emptyOnly && IsOccupied(cell)) &&
               (typeId.empty() || cell.typeId() == typeId);
    };
    // The cell under the point, found as GetCell finds it, when that one is accepted; else the nearest accepted. The
    // positions looked up on the way to the first are used again for the second.
    std::vector<Vec3> passed;
    const GameEntity under =
        loaded ? FirstCellNear(AllCells(), SquaredReach(loaded->settings), worldPos, &passed) : GameEntity();
    if (under && accepts(under))
        return under;

    Nearest nearest;
    std::size_t index = 0;
    for (const auto& [key, cell] : AllCells()) {
        // Both walks take the cells in the same order, so passed[index] is this cell's position;
        // beyond the end of that list it is looked up. Unlike the first search, this distance
        // counts height.
        if (accepts(cell))
            nearest.Offer(cell, SqrMagnitude(worldPos - (index < passed.size() ? passed[index] : cell.position())));
        ++index;
    }
    return nearest.cell;
}

GridService::Cells GridService::GetCells(GameEntity pivot, const Footprint& footprint) const
{
    return GetAllCells(pivot, footprint, kCovered);
}

GridService::Cells GridService::GetAllCells(GameEntity pivot, const Footprint& footprint, int value) const
{
    Cells cells;
    // Positions without a cell are skipped, so the result can be shorter than the footprint.
    // IsThereAnyNullCell is what tells of such gaps.
    for (IntVector2 key : KeysUnder(pivot, footprint, value))
        if (const GameEntity cell = GetCell(key.x, key.y))
            cells.push_back(cell);
    return cells;
}

GridService::Cells GridService::GetAllCells(const std::function<bool(GameEntity)>& predicate) const
{
    Cells cells;
    for (const auto& [key, cell] : AllCells())
        if (predicate(cell))
            cells.push_back(cell);
    return cells;
}

GridService::Cells GridService::GetAllCellsWithTypeId(std::string_view typeId) const
{
    return GetAllCellsWithTypeId(TypeIds{std::string(typeId)});
}

GridService::Cells GridService::GetAllCellsWithTypeId(const TypeIds& typeIds) const
{
    // A cell without a type matches no list, not even one that holds an empty id.
    return GetAllCells([&](GameEntity cell) { return !cell.typeId().empty() && Contains(typeIds, cell.typeId()); });
}

IntVector2 GridService::MapPositionOf(GameEntity cell)
{
    const CellComponent& place = cell.cell();
    return {place.row - place.levelOffset.x, place.column - place.levelOffset.y};
}

std::vector<GameEntity> GridService::GetOccupants(GameEntity pivot, const Footprint& footprint) const
{
    return GetOccupants(GetCells(pivot, footprint));
}

std::vector<GameEntity> GridService::GetOccupants(const Cells& cells)
{
    std::vector<GameEntity> occupants;
    // An object that covers several of the cells is listed once, where it is first met.
    for (GameEntity cell : cells)
        if (const GameEntity occupant = cell.cell().occupant; occupant && !Contains(occupants, occupant))
            occupants.push_back(occupant);
    return occupants;
}

bool GridService::StandsOnLockedCell(GameEntity entity)
{
    return FindIf(entity.grid().cells, [](GameEntity cell) { return cell.cell().lockCell; });
}

bool GridService::IsThereAnyNullCell(GameEntity pivot, const Footprint& footprint) const
{
    return std::ranges::any_of(KeysUnder(pivot, footprint, kCovered), [this](IntVector2 key) {
        const GameEntity cell = GetCell(key.x, key.y);
        // A locked cell counts as missing, which keeps objects from being placed over it.
        return !cell || cell.cell().lockCell;
    });
}

bool GridService::AreFootprontCellOfEntityPositionType(GameEntity entity, GameEntity pivot) const
{
    return entity.hasGrid() &&
           AreFootprontCellOfEntityPositionType(pivot, entity.grid().footprint, entity.grid().positionOnTypeCells);
}

bool GridService::AreFootprontCellOfEntityPositionType(GameEntity pivot, const Footprint& footprint,
                                                       const TypeIds& typeIds) const
{
    // Looks only at cells that exist, so it would pass a footprint that hangs over the edge.
    // IsUsableGround therefore asks for gaps as well.
    return std::ranges::all_of(GetCells(pivot, footprint),
                               [&](GameEntity cell) { return Contains(typeIds, cell.typeId()); });
}

bool GridService::IsUsableGround(GameEntity pivot, const Footprint& footprint, const TypeIds& cellTypes) const
{
    return !IsThereAnyNullCell(pivot, footprint) && AreFootprontCellOfEntityPositionType(pivot, footprint, cellTypes);
}

bool GridService::DoesFit(GameEntity entity, GameEntity pivot, bool ignoreOccupants) const
{
    // Without a pivot cell there are no positions to check, and the tests below would all pass on
    // empty lists.
    if (!pivot.hasCell() || !entity.hasGrid())
        return false;
    const GridComponent& object = entity.grid();
    // An entity still attached counts as an occupant of its own cells. It must be detached first
    // to fit a place that overlaps its old one.
    return (ignoreOccupants || GetOccupants(pivot, object.footprint).empty()) &&
           IsUsableGround(pivot, object.footprint, object.positionOnTypeCells);
}

bool GridService::DoesFit(GameEntity entity, int row, int column, bool ignoreOccupants) const
{
    return DoesFit(entity, GetCell(row, column), ignoreOccupants);
}

bool GridService::HasFreeSpace(const TypeIds& cellTypes, const std::vector<std::vector<int>>& footprintData) const
{
    const Footprint footprint = FootprintOf(footprintData);
    return FindIf(AllCells(), [&](const auto& entry) {
        return GetOccupants(entry.second, footprint).empty() && IsUsableGround(entry.second, footprint, cellTypes);
    });
}

GameEntity GridService::GetFitPivotCell(GameEntity entity, bool ignoreOccupants) const
{
    // The first fit in the grid's order, not the nearest.
    for (const auto& [key, cell] : AllCells())
        if (DoesFit(entity, cell, ignoreOccupants))
            return cell;
    return {};
}

GameEntity GridService::GetClosestFitPivotCell(GameEntity entity, GameEntity start, const Cells& ignore,
                                               bool ignoreOccupants) const
{
    // With no cell to start from, the search goes out from the cell nearest the world's origin.
    if (!start.hasCell())
        start = GetClosestCell(Vec3(0));

    Nearest nearest;
    for (const auto& [key, cell] : AllCells()) {
        // Counted in rows and columns, not on the ground: from (3, 3), the cell (5, 4) is at 4 + 1
        // = 5 and (3, 6) at 9. The distance is compared first, so that the costlier DoesFit runs
        // only for cells that would beat the best so far. The start itself is left out.
        const float distance = SqrMagnitude(Vec2(start.row() - key.x, start.column() - key.y));
        if (distance < nearest.distance && cell != start && !cell.cell().lockCell && !Contains(ignore, cell) &&
            DoesFit(entity, cell, ignoreOccupants))
            nearest = {cell, distance};
    }
    return nearest.cell;
}

GameEntity GridService::GetClosestFitPivotCell(GameEntity entity, int row, int column, const Cells& ignore,
                                               bool ignoreOccupants) const
{
    return GetClosestFitPivotCell(entity, GetCell(row, column), ignore, ignoreOccupants);
}

namespace {

// Those who stand and walk about on the grid: the crew, the islanders and the travelling traders.
bool IsCharacter(GameEntity entity)
{
    return entity.hasCrewMember() || (entity.hasObjectIdentity() &&
                                      (entity.objectId().starts_with("npc_") || entity.typeId() == "dynamic_trader"));
}

} // namespace

bool GridService::IsOutOfSight(GameEntity cell, GameEntity entity) const
{
    const Handle<Camera> camera = Camera::Active();
    // With no camera the answer is false, so a search for a cell in sight takes the first that
    // fits.
    if (!camera || !cell.hasCell())
        return false;
    const Vec3 ground = camera->WorldToScreenPoint(cell.position());
    // Where the body of a thing on the cell is drawn: up the screen by most of a cell's depth.
    const Vec3 body = camera->WorldToScreenPoint(cell.position() + Vec3(0, 0, 0.75f));
    const ObjectRef own = entity.hasView() ? entity.viewObject() : ObjectRef();
    // One covered point of the two is enough to count the cell as out of sight.
    for (const Vec3& point : {ground, body}) {
        const ObjectRef seen = Physics::Pick(*camera, Vec2(point), own);
        if (!seen)
            continue;
        // Traces the picked view back to its entity. Only characters count, so a cell behind a
        // building is still taken to be in sight.
        for (GameEntity other : Entities(GameMatcher::View)) {
            if (other.viewObject() == seen && IsCharacter(other))
                return true;
        }
    }
    return false;
}

GameEntity GridService::GetFitPivotCellInSight(GameEntity entity, GameEntity wanted, const Cells& ignore) const
{
    constexpr int kTries = 8;
    if (!wanted.hasCell())
        return {};
    // Tried apart, since GetClosestFitPivotCell leaves its start cell out.
    if (!Contains(ignore, wanted) && DoesFit(entity, wanted) && !IsOutOfSight(wanted, entity))
        return wanted;
    Cells hidden = ignore;
    hidden.push_back(wanted);
    // Each hidden pivot joins the ignored ones, so the next try yields another, farther out or
    // equally far. The search ends with an empty result when no fit is left or when all eight
    // tries were hidden.
    for (int tries = 0; tries < kTries; ++tries) {
        const GameEntity pivot = GetClosestFitPivotCell(entity, wanted, hidden);
        if (!pivot || !IsOutOfSight(pivot, entity))
            return pivot;
        hidden.push_back(pivot);
    }
    return {};
}

bool GridService::HasRoomAbout(GameEntity cell, GameEntity besides) const
{
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const GameEntity near = GetCell(cell.row() + row, cell.column() + column);
            // The cell itself is among the nine looked at; the occupant given as `besides` is not
            // held to be in the way.
            if (IsOccupied(near) && (!besides || near.cell().occupant != besides))
                return false;
        }
    }
    return true;
}

void GridService::Attach(GameEntity entity, GameEntity cell)
{
    // A refusal is silent and leaves the entity where it stood, since this comes before DeAttach.
    // Place checks the fit itself so that it can report the outcome.
    if (!DoesFit(entity, cell))
        return;
    DeAttach(entity);
    GridComponent& object = entity.grid();
    object.pivot = cell;
    object.cells = GetCells(cell, object.footprint);
    for (GameEntity covered : object.cells) {
        covered.cell().occupant = entity;
        MarkDirty(covered);
    }
    // The entity has cells again, so its record goes, along with those of objects destroyed in the
    // meantime.
    std::erase_if(lifted, [entity](const LiftedObject& each) { return !each.object || each.object == entity; });
}

void GridService::DeAttach(GameEntity entity)
{
    if (!entity.hasGrid())
        return;
    GridComponent& object = entity.grid();
    for (GameEntity cell : object.cells)
        if (cell.hasCell())
            cell.cell().occupant = {};
    object.pivot = {};
    object.cells.clear();
}

bool GridService::SetEntityOn(GameEntity entity, GameEntity pivot, bool tweenToCell)
{
    if (!entity.hasGrid())
        return false;
    const GameEntity former = entity.grid().pivot;
    // Takes the entity off its own cells, so that they count as free in the tests below.
    DeAttach(entity);

    GameEntity target = DoesFit(entity, pivot) ? pivot : SwapAside(entity, pivot, tweenToCell);
    if (!target)
        target = GetClosestFitPivotCell(entity, pivot);
    // Place also turns down an empty target, which is what remains when nothing fits.
    if (Place(entity, target, tweenToCell))
        return true;
    // Back to where it stood. If it had no pivot before, as when SetDown has lifted it, Attach
    // does nothing and it stays off the grid.
    Attach(entity, former);
    return false;
}

bool GridService::SetEntityOn(GameEntity entity, int row, int column, bool tweenToCell)
{
    return SetEntityOn(entity, GetCell(row, column), tweenToCell);
}

bool GridService::Place(GameEntity entity, GameEntity pivot, bool tweenToCell)
{
    if (!DoesFit(entity, pivot))
        return false;
    Attach(entity, pivot);
    SendViewToCell(entity, tweenToCell);
    return true;
}

// Moves the one swappable occupant out of the way, and answers the pivot that the entity can take then. None when the
// occupant stays.
GameEntity GridService::SwapAside(GameEntity entity, GameEntity pivot, bool tweenToCell)
{
    const Cells wanted = GetCells(pivot, entity.grid().footprint);
    const std::vector<GameEntity> occupants = GetOccupants(wanted);
    if (occupants.size() != 1 || !occupants[0].grid().canSwap || StandsOnLockedCell(occupants[0]))
        return {};

    const GameEntity occupant = occupants[0];
    const GameEntity home = occupant.grid().pivot;
    DeAttach(occupant);
    // `wanted` rules cells out only as pivots, so an occupant of several cells may still come to
    // cover one of them. Hence the entity's fit is tested again once the occupant is attached.
    const GameEntity aside = GetClosestFitPivotCell(occupant, pivot, wanted);
    // A first test with both objects off the grid: if the entity has no place even now, the
    // occupant is not moved at all.
    if (aside && GetClosestFitPivotCell(entity, aside)) {
        Attach(occupant, aside);
        if (const GameEntity target = DoesFit(entity, pivot) ? pivot : GetClosestFitPivotCell(entity, pivot)) {
            // The view sets off only when the swap is certain, so a swap that is undone shows
            // nothing on screen.
            SendViewToCell(occupant, tweenToCell);
            return target;
        }
        DeAttach(occupant);
    }
    // The entity has not been attached yet, so the occupant's old cells are still free.
    Attach(occupant, home);
    return {};
}

void GridService::ReturnViewToCell(GameEntity entity)
{
    if (!entity.hasGrid() || !entity.grid().pivot)
        return;
    for (GameEntity cell : entity.grid().cells)
        MarkDirty(cell);
    SendViewToCell(entity, true);
}

void GridService::MarkDirty(GameEntity cell)
{
    // The flag is what counts and the list only says where to look: a cell queued twice is sorted
    // once, as the renderer clears its flag.
    cell.cell().isDirty = true;
    dirtyCells.push_back(cell);
}

bool GridService::MakeRoom(const TypeIds& cellTypes, const std::vector<std::vector<int>>& footprintData)
{
    if (HasFreeSpace(cellTypes, footprintData))
        return true;

    const Footprint footprint = FootprintOf(footprintData);
    Cells tried;
    for (GameEntity pivot : GetAllCellsWithTypeId(cellTypes)) {
        if (!IsUsableGround(pivot, footprint, cellTypes))
            continue;
        const Cells cells = GetCells(pivot, footprint);
        // Gathers the cells of all pivots tried so far, so that objects moved off one are not
        // given a pivot on another. Moves already made are kept when a try fails.
        tried.insert(tried.end(), cells.begin(), cells.end());
        if (ClearCells(cells, tried))
            return true;
    }
    // The moves may have opened a space other than those aimed at.
    return HasFreeSpace(cellTypes, footprintData);
}

bool GridService::ClearCells(const Cells& cells, const Cells& keepFree)
{
    for (GameEntity cell : cells) {
        // Read afresh for each cell: once a large occupant has been moved, its other cells are
        // already empty here.
        const GameEntity occupant = cell.cell().occupant;
        if (occupant && !Place(occupant, GetClosestFitPivotCell(occupant, cell, keepFree), true))
            return false;
    }
    // A large object may have come down partly on the cells again.
    return GetOccupants(cells).empty();
}

void GridService::Lift(GameEntity entity)
{
    const GameEntity pivot = entity.hasGrid() ? entity.grid().pivot : GameEntity();
    // An object already off the grid is passed over, so the record of its first lift is not
    // replaced.
    if (!pivot)
        return;
    // Taken before DeAttach clears the pivot. Map position and type are stored as values, because
    // the pivot cell itself may be destroyed before the object comes down.
    lifted.push_back({entity, pivot, MapPositionOf(pivot), pivot.typeId()});
    DeAttach(entity);
}

bool GridService::SetDown(GameEntity entity, GameEntity pivot, bool tweenToCell)
{
    if (!loaded || !entity.hasGrid())
        return false;
    // Does nothing for an object lifted earlier; its older record is then the one found below.
    Lift(entity);
    const LiftedObject* found = FindIf(lifted, [entity](const LiftedObject& each) { return each.object == entity; });
    // Copied, since Attach erases the record from the list when the object comes down.
    const LiftedObject origin = found ? *found : LiftedObject{};
    // Without a pivot, the object goes for the one it was lifted from. The second attempt also
    // reaches the cell where the nearest-fit search begins, which that search leaves out.
    if (SetEntityOn(entity, pivot ? pivot : origin.pivot, tweenToCell) ||
        Place(entity, GetFitPivotCell(entity), tweenToCell))
        return true;

    // No place is left on the grid. Where a persistent object stood is handed to the loader before
    // Destroy, while the entity can still be read.
    if (entity.isPersistLevelObject())
        gridLevelObjectsLoader->KeepUnplaced(entity, origin.mapPosition, origin.cellTypeId);
    entity.Destroy();
    return false;
}

std::vector<GridService::LiftedObject> GridService::LiftedObjects() const
{
    std::vector<LiftedObject> alive = lifted;
    // Only the copy is sifted; dead records stay in the member list until the next Attach.
    std::erase_if(alive, [](const LiftedObject& each) { return !each.object; });
    return alive;
}

} // namespace saltmarrow
