// Where the tiles of a sea map lie in the world: columns run east and rows south.
#pragma once

#include "engine/base/Math.h"
#include "game/core/design/GridSettings.h"

namespace saltmarrow {

// The tile's north-west corner. The map's top edge is the y of `startPos`.
inline Vec3 TileToWorld(const GridSettings& grid, Vec2 tile)
{
    return {grid.startPos.x + tile.x * grid.cellSpacing.x, 0, grid.startPos.y - tile.y * grid.cellSpacing.y};
}

// A random step on the water of at most `reach` along each axis.
Vec3 RandomOffset(float reach);

} // namespace saltmarrow
