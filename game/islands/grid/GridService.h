#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/components/GridComponents.h"
#include "game/islands/grid/GridData.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace saltmarrow {

class GridLevelObjectsLoaderSystem;

// The side at which a second grid is attached.
enum class GridAnchor { TOP, BOTTOM, LEFT, RIGHT };

// Holds the one loaded grid: finds its cells, and puts objects on them. Searches walk the cells in the order added, and
// the earliest wins a tie. Without a grid they find nothing.
class GridService {
public:
    using Cells = std::vector<GameEntity>;
    using TypeIds = std::vector<std::string>;

    // An object that is off the grid for a while, and where it is saved meanwhile.
    struct LiftedObject {
        GameEntity object;
        GameEntity pivot;
        IntVector2 mapPosition;
        std::string cellTypeId;
    };

    // Empty while none is loaded.
    Ptr<GridData> grid() const { return loaded; }
    void Load(Ptr<GridData> gridData);
    // Destroys the cells and what stands on them.
    void Unload();
    void AddGrid(const GridData& other, GridAnchor anchor);
    IntVector2 GetCellOffsets(const GridData& other, GridAnchor anchor) const;
    // Occupants that are kept are lifted.
    void DestroyCells(Cells cells, bool destroyOccupant);

    GameEntity GetCell(int row, int column) const;
    // The first cell within reach of the point, which need not be the nearest.
    GameEntity GetCell(Vec3 worldPos) const;
    GameEntity GetClosestCell(Vec3 worldPos, bool emptyOnly = false, const Cells& ignore = {},
                              std::string_view typeId = {}) const;
    // The cells that the footprint covers.
    Cells GetCells(GameEntity pivot, const Footprint& footprint) const;
    Cells GetAllCells(GameEntity pivot, const Footprint& footprint, int value) const;
    Cells GetAllCells(const std::function<bool(GameEntity)>& predicate) const;
    Cells GetAllCellsWithTypeId(std::string_view typeId) const;
    Cells GetAllCellsWithTypeId(const TypeIds& typeIds) const;
    // The row and column that the cell has in its own map.
    static IntVector2 MapPositionOf(GameEntity cell);

    bool IsOccupied(GameEntity cell) const { return cell.hasCell() && cell.cell().occupant; }
    bool IsOccupied(int row, int column) const { return IsOccupied(GetCell(row, column)); }
    std::vector<GameEntity> GetOccupants(GameEntity pivot, const Footprint& footprint) const;
    // Each once, in the order of the cells.
    static std::vector<GameEntity> GetOccupants(const Cells& cells);
    static bool StandsOnLockedCell(GameEntity entity);
    // A locked cell counts as missing.
    bool IsThereAnyNullCell(GameEntity pivot, const Footprint& footprint) const;
    bool AreFootprontCellOfEntityPositionType(GameEntity entity, GameEntity pivot) const;
    bool AreFootprontCellOfEntityPositionType(GameEntity pivot, const Footprint& footprint,
                                              const TypeIds& typeIds) const;
    // An attached entity is in its own way.
    bool DoesFit(GameEntity entity, GameEntity pivot, bool ignoreOccupants = false) const;
    bool DoesFit(GameEntity entity, int row, int column, bool ignoreOccupants = false) const;
    // No footprint data is a single cell.
    bool HasFreeSpace(const TypeIds& cellTypes, const std::vector<std::vector<int>>& footprintData = {}) const;
    GameEntity GetFitPivotCell(GameEntity entity, bool ignoreOccupants = false) const;
    // Never answers the start cell. Without one it starts at the cell nearest the world's origin.
    GameEntity GetClosestFitPivotCell(GameEntity entity, GameEntity start, const Cells& ignore = {},
                                      bool ignoreOccupants = false) const;
    GameEntity GetClosestFitPivotCell(GameEntity entity, int row, int column, const Cells& ignore = {},
                                      bool ignoreOccupants = false) const;
    // Whether a character drawn in front covers the middle of the cell, so that a thing put there would be hidden
    // behind them. The entity's own view does not count. False while no camera looks.
    bool IsOutOfSight(GameEntity cell, GameEntity entity) const;
    // `wanted` itself where the entity fits and can be seen there, or else the nearest cell to it that fits and is not
    // out of sight, passing over the ignored cells; null when the nearest few are all hidden.
    GameEntity GetFitPivotCellInSight(GameEntity entity, GameEntity wanted, const Cells& ignore = {}) const;
    // Whether the cell and the eight about it are all free, or missing. What stands on `besides` does not count.
    bool HasRoomAbout(GameEntity cell, GameEntity besides = {}) const;

    // Does nothing where the entity does not fit. Neither moves the view.
    void Attach(GameEntity entity, GameEntity cell);
    void DeAttach(GameEntity entity);
    // Takes the pivot, if need be from one swappable occupant, or else the nearest place that fits. False, with nothing
    // changed, when there is not enough space to position the entity.
    bool SetEntityOn(GameEntity entity, GameEntity pivot, bool tweenToCell);
    bool SetEntityOn(GameEntity entity, int row, int column, bool tweenToCell);
    // Sends the view of an attached object back to its cells, and into its place in the drawing order.
    void ReturnViewToCell(GameEntity entity);
    // Pushes objects aside until the footprint has a free place. What was moved stays moved, also when that fails.
    bool MakeRoom(const TypeIds& cellTypes, const std::vector<std::vector<int>>& footprintData);

    // Detaches an object that is going to come back. Until it is attached again it is saved where it stood.
    void Lift(GameEntity entity);
    // Places the object at the pivot, or without one where it was lifted. When there is no room anywhere the entity is
    // destroyed, to wait in the level's record for the next load, and the answer is false.
    bool SetDown(GameEntity entity, GameEntity pivot = {}, bool tweenToCell = true);
    std::vector<LiftedObject> LiftedObjects() const;

    // The cells whose occupant changed since the last call, for the drawing order to catch up. New cells are not
    // among them: they begin dirty.
    Cells TakeDirtyCells() { return std::exchange(dirtyCells, {}); }

private:
    const OrderedMap<IntVector2, GameEntity>& AllCells() const;
    bool IsUsableGround(GameEntity pivot, const Footprint& footprint, const TypeIds& cellTypes) const;
    bool Place(GameEntity entity, GameEntity pivot, bool tweenToCell);
    GameEntity SwapAside(GameEntity entity, GameEntity pivot, bool tweenToCell);
    bool ClearCells(const Cells& cells, const Cells& keepFree);
    void PositionGridCellsView();
    void RecalculateGridSize();
    void MarkDirty(GameEntity cell);

    Inject<GridLevelObjectsLoaderSystem> gridLevelObjectsLoader;
    Ptr<GridData> loaded;
    std::vector<LiftedObject> lifted;
    Cells dirtyCells;
};

} // namespace saltmarrow
