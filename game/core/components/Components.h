#pragma once

// Every component of the game, with GameEntity.
#include "game/core/components/CrewComponents.h"
#include "game/core/components/GridComponents.h"
#include "game/core/components/LootHolderComponent.h"
#include "game/core/components/OrderListComponent.h"
#include "game/core/components/ViewComponents.h"
#include "game/core/components/ZoneComponents.h"
