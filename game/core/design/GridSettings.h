#pragma once

#include "game/core/ValueTypes.h"

namespace saltmarrow {

// CART is the flat grid of the sea, ISO the skewed one of islands and ships.
enum class GridType { CART, ISO };
ENUM_NAMES(GridType, "CART", "ISO")

// Where the cells of a grid lie in the world.
struct GridSettings {
    FloatVector3 startPos;
    FloatVector2 cellSpacing = {1, 1}; // per row, per column
    GridType type = GridType::CART;

    FIELDS(startPos, cellSpacing, type)
};

} // namespace saltmarrow
