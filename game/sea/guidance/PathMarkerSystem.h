#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {

class DataProviderSystem;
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

    // Queues the entity of that object id, not marked yet, that is nearest to the last one queued, or to the ship when
    // none is; in the order of the entities when there is neither.
    void DrawPathTo(const std::string& objectId);
    void DrawPathTo(const std::vector<std::string>& objectIds);
    // In place of everything marked so far.
    void DrawPathToIsland(const std::string& islandId);
    // In place of everything marked so far, the way to where the step is played: its thing afloat, or its island.
    void DrawPathForStep(const MissionData& mission);
    // What the arrow leads to now; none while there is no way.
    GameEntity WayTarget() const { return markedEntites.empty() ? GameEntity() : markedEntites.front(); }

private:
    // Where the way marked so far ends.
    std::optional<Vec3> WayEnd() const;
    void DrawTo(GameEntity target);
    void StretchMarker(Vec3 from, Vec3 to);
    void RemoveMarker();
    // The story's current step, and whether it is done; the way drawn for one step is not that of the next.
    std::string StepKey();
    // Once the step has changed under a way drawn for another, the way leads to where the new one is played.
    void FollowTheStep();

    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<HUD_Service> hudService;
    Inject<DataProviderSystem> dataProvider;

    std::vector<GameEntity> markedEntites;
    GameEntity marker;
    GameEntity playerShip;
    std::optional<std::string> drawnForStep; // the step of the way drawn, while it follows the story
};

} // namespace saltmarrow
