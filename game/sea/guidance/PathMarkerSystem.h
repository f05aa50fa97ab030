#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

class FactoryEntity;
class HUD_Service;
class SceneSystem;
struct MissionData;

// Stretches an arrow from the player's ship to the first of a queue of marked entities.
class PathMarkerSystem final : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    // Removes the arrow and empties the queue.
    void TearDown() override;

    // Queues the first entity with a view and that object id that is not marked yet; nothing when there is none.
    void DrawPathTo(const std::string& objectId);
    void DrawPathTo(const std::vector<std::string>& objectIds);
    // In place of everything marked so far.
    void DrawPathToIsland(const std::string& islandId);
    // In place of everything marked so far, the way to where a mission step is played: its island, or its thing
    // afloat, and then its thing.
    void DrawPathForStep(const MissionData& mission);
    // What the arrow leads to now; none while there is no way.
    GameEntity WayTarget() const { return markedEntites.empty() ? GameEntity() : markedEntites.front(); }

private:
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
