#pragma once

#include "engine/base/OrderedMap.h"
#include "game/core/design/GridSettings.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

// The cells of one loaded grid.
struct GridData {
    std::string mapPath;
    IntVector2 size; // rows, columns
    GridSettings settings;
    OrderedMap<IntVector2, GameEntity> cells; // by (row, column), in the order added
};

} // namespace saltmarrow
