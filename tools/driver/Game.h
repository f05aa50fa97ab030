// The running game, as words about it need to see it.
#pragma once

#include "engine/di/Container.h"
#include "game/core/entities/GameEntity.h"
#include "tools/driver/Vocabulary.h"

namespace saltmarrow::driver {

// Whether the data and the first level have been loaded.
bool IsGameRunning();
// The loader works in true time, which the frames would outrun; waiting also makes loading take a fixed number of them.
void WaitForLoader();

// One of the game's systems or services; throws until the game runs.
template <class T>
T& GameSystem()
{
    if (!IsGameRunning())
        Fail("the game is not running yet");
    return Container::Current().Resolve<T>();
}

// The entities with that object id, oldest first. A final "*" stands for any ending.
std::vector<GameEntity> ObjectsWithId(std::string_view pattern);
// No entity when the grid has no such cell.
GameEntity CellAt(int row, int column);
// Nothing for an entity that is not to be seen.
std::optional<Target> TargetOf(GameEntity entity);

// A point of the entity's picture over which the other is drawn in front, well inside the part that it covers. Nothing
// where it covers none of it.
std::optional<Target> TargetUnder(GameEntity entity, GameEntity cover);

// A record of the data store, or the value at a path of member names and list indexes in it; a last step "#" counts.
// Texts come without quotes, and what is not there (yet) is "none".
std::string SavedValue(std::string_view key, std::string_view path);

} // namespace saltmarrow::driver
