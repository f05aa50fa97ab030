#pragma once

#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

// The components of cells and of the objects that stand on them.
namespace saltmarrow {

struct CloudData;
struct ExpeditionData;
struct WeaponStatsData;

struct CellComponent {
    int row = 0;
    int column = 0;
    GameEntity occupant;
    bool isDirty = false; // the occupant changed and the drawing order has not caught up yet
    int TILED_row = 0;
    int TILED_column = 0;
    IntVector2 levelOffset; // where the cell's own map was attached to the grid
    bool lockCell = false;
};

// data[i][j] is the cell at the pivot's row + j and column + i: 1 is covered, 2 a sale slot, 3 a trade slot.
struct Footprint {
    std::vector<std::vector<int>> data = {{1}};
};

struct GridComponent {
    GameEntity pivot; // none while the object is not attached
    std::vector<GameEntity> cells;
    Footprint footprint;
    bool canSwap = false;
    std::vector<std::string> positionOnTypeCells;
};

// The ids of the commands that run on an entity's events; empty for none.
struct CommandComponent {
    std::string onDiscoverCommand;
    std::string onSpawnCommand;
    std::string onTapCommand;
    std::string onDoubleTapCommand;
    std::string onDestroyCommand;
    std::string onTimeoutCommand;
    std::string onLevelLoadCommand;
    std::string onShipCollectCommand;
    std::string onHarvestCommand;
    std::string onPremiumUnlockCommand;
};

// A repeating countdown to the entity's onTimeoutCommand.
struct TimedCommandComponent {
    bool enabled = false;
    float remainingTime = 0;
    float maxTime = 0;
    int repeatCommand = 0; // timeouts that are due and have not run yet
    FloatRange timeout;    // each period is drawn from it
};

// A store of identical objects.
struct ObjectContainerComponent {
    int currentAmount = 0;
    int containerStorage = 0;
    std::string containObject;

    bool IsFull() const { return currentAmount >= containerStorage; }
    bool IsEmpty() const { return currentAmount <= 0; }
    // False when full.
    bool Add();
    // False when empty.
    bool Remove();
};

struct TradeComponent {
    std::string tradeId;
    bool isCooldown = false;
    float cooldown = 0;
};

struct ExpeditionBuildingComponent {
    Ptr<const ExpeditionData> expeditionData;

    const std::string& expeditionId() const;
};

struct CloudComponent {
    Ptr<const CloudData> data;
};

struct ShipExtensionComponent {
    float shipHpExtension = 0;
    float shipSpeedExtension = 0;
    float shipAccelerationExtension = 0;
};

struct GridWeaponComponent {
    Ptr<const WeaponStatsData> stats;
};

struct HpRegenerationComponent {
    float hpPerSecond = 0;
};

} // namespace saltmarrow
