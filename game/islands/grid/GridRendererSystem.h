#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/EntityStore.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

#include <optional>

namespace saltmarrow {

class GridService;

// Gives objects their place in the drawing order after they have been put on cells, and draws the foam and shallows
// of land tiles only where they can show.
class GridRendererSystem final : public IExecuteSystem {
public:
    void Execute() override;

private:
    Inject<GridService> gridService;
    // The cells as they were at the last look over all of them, which only new or lost cells make necessary again.
    std::optional<EntitySnapshot<GameEntity>> cellsSeen;
};

} // namespace saltmarrow
