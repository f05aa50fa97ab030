/*
 * Reads the running game's state for the captain's other classes and stores nothing between calls.
 * Lists of entities are snapshots: once the game steps on, an entry may have moved or gone, so
 * callers test it or ask again.
 */
#include "tools/driver/captain/Survey.h"

#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/gui/GUIService.h"
#include "tools/driver/Game.h"

namespace saltmarrow::driver {

DataProviderSystem& Facts()
{
    return GameSystem<DataProviderSystem>();
}

Ptr<const GridObjectDataExtension> DesignOf(const std::string& objectId)
{
    return GameSystem<DatabaseService>().Find<GridObjectDataExtension>(objectId);
}

Ptr<const LevelDetailsData> CurrentLevel()
{
    // Follows the player's present level id, so after a voyage a caller must ask again.
    return Facts().GetLevelDetails(Facts().GetPlayerData()->currentLevelId);
}

std::string GroundOf(GameEntity object)
{
    // An object with a grid but no pivot counts as standing on none.
    return object.hasGrid() && object.grid().pivot ? object.grid().pivot.typeId() : "";
}

std::vector<GameEntity> FreeCells(std::string_view type)
{
    std::vector<GameEntity> cells = Entities(GameMatcher::Cell).ToList();
    std::erase_if(cells, [&](GameEntity cell) { return cell.cell().occupant || cell.typeId() != type; });
    return cells;
}

std::vector<GameEntity> RoomFor(GameEntity object)
{
    std::vector<GameEntity> room = FreeCells(GroundOf(object));
    // Cells of its own ground come first. An object already on the island's ground skips this, or
    // each free cell would be listed twice.
    if (const auto design = DesignOf(object.objectId()); design && GroundOf(object) != Constants::TILE_GRID_ID &&
                                                         Contains(design->positionOnTypeCells, Constants::TILE_GRID_ID))
        std::ranges::copy(FreeCells(Constants::TILE_GRID_ID), std::back_inserter(room));
    return room;
}

std::vector<GameEntity> Loose(const std::string& objectId)
{
    std::vector<GameEntity> objects = ObjectsWithId(objectId);
    // Empty ground needs its own test, since it would pass the one for gun rings.
    std::erase_if(objects, [](GameEntity object) {
        return GroundOf(object).empty() || GroundOf(object) == Constants::TILE_EXTENSION_ID;
    });
    return objects;
}

bool IsPanelOpen(std::string_view panelId)
{
    const GUIService& gui = GameSystem<GUIService>();
    return Contains(gui.globalActivePanels(), panelId) || Contains(gui.stateActivePanels(), panelId);
}

} // namespace saltmarrow::driver
