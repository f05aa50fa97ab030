// What the simulated player reads of the game's state: the design tables, the level, the grid and the open panels.
#pragma once

#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"

#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow::driver {

DataProviderSystem& Facts();
// The design of the object with that id, or nothing when it has none.
Ptr<const GridObjectDataExtension> DesignOf(const std::string& objectId);
Ptr<const LevelDetailsData> CurrentLevel();
// The type of the cell that the object stands on; empty while it stands on none.
std::string GroundOf(GameEntity object);
// The cells of that type that nothing stands on.
std::vector<GameEntity> FreeCells(std::string_view type);
// The free cells where the object may be put down: on its own ground, and on the island's where its design allows.
std::vector<GameEntity> RoomFor(GameEntity object);
// The objects with that id that stand on the grid and can be taken, so not those on a gun ring.
std::vector<GameEntity> Loose(const std::string& objectId);
bool IsPanelOpen(std::string_view panelId);

} // namespace saltmarrow::driver
