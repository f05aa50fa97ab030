#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

class FactoryEntity;
class HUD_Service;
class SceneSystem;

// Stretches an arrow from the player's ship to the first of a queue of marked entities.
class PathMarkerSystem final : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    // Removes the arrow and empties the queue.
    void TearDown() override;

    // Queues the entity of that object id, not marked yet, that is nearest to the last one queued, or to the ship when
    // none is; in the order of the entities when there is neither.
    void DrawPathTo(const std::string& objectId);
    void DrawPathTo(const std::vector<std::string>& objectIds);
    // In place of everything marked so far.
    void DrawPathToIsland(const std::string& islandId);

private:
    // Where the way marked so far ends.
    std::optional<Vec3> WayEnd() const;
    void DrawTo(GameEntity target);
    void StretchMarker(Vec3 from, Vec3 to);
    void RemoveMarker();

    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<HUD_Service> hudService;

    std::vector<GameEntity> markedEntites;
    GameEntity marker;
    GameEntity playerShip;
};

} // namespace saltmarrow
