/*
 * Registers the systems for island levels, the grid, orders and trade, all as single objects. A
 * system named in more than one group is therefore the same object there and keeps its fields when
 * the level changes.
 */
#include "game/core/startup/bindings/Bindings.h"
#include "game/islands/grid/CloudSystem.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridHighlightSystem.h"
#include "game/islands/grid/GridRendererSystem.h"
#include "game/islands/grid/MergeSystem.h"
#include "game/islands/grid/ObjectContainerSpeedUpSystem.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/islands/orders/OrderListSystem.h"
#include "game/islands/trade/DynamicTradeSpawnerSystem.h"
#include "game/islands/trade/TradeCooldownSystem.h"

namespace saltmarrow {

void BindIslandSystems(SystemCatalogue& catalogue)
{
    catalogue.Single<LevelLoaderSystem>();
    catalogue.Single<GridLevelObjectsLoaderSystem>();
    catalogue.Single<LevelPersistentSystem>();
    catalogue.Single<GridRendererSystem>();
    catalogue.Single<GridHighlightSystem>();
    catalogue.Single<DragSystem>();
    catalogue.Single<MergeSystem>();
    catalogue.Single<ObjectContainerSpeedUpSystem>();
    catalogue.Single<CloudSystem>();
    catalogue.Single<OrderListSystem>();
    // This class has no header of its own name in the list above; its definition comes in with one
    // of the others, so removing an include that seems unused can break this line.
    catalogue.Single<OrderListArenaStateUpdaterSystem>();
    catalogue.Single<DynamicTradeSpawnerSystem>();
    catalogue.Single<TradeCooldownSystem>();
}

} // namespace saltmarrow
