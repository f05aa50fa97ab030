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

// Stretches an arrow from the player's ship to the first of a queue of marked entities. Of the things that share the
// first one's object id, the arrow leads to the nearest to the ship, and goes over to another only once that is clearly
// nearer, so that it never swings to and fro between two that lie nearly as far. While nothing is marked at sea and the
// story's step is played in this sea, it leads to where the step is played, as after the mission's Go!.
class PathMarkerSystem final : public IExecuteSystem, public ITearDownSystem {
public:
    void Execute() override;
    // Removes the arrow and empties the queue.
    void TearDown() override;
    // As TearDown, and the way to the current step is not drawn again by itself until the step changes.
    void Hide();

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
    // Once the step has changed under a way drawn for another, or while nothing is marked, the way leads to where the
    // current step is played, if that is in this sea.
    void FollowTheStep();
    bool IsTheStepPlayedHere();
    // The first mark goes over to a thing of its object id that is clearly nearer to the ship.
    void NearestFirst();

    Inject<SceneSystem> sceneSystem;
    Inject<FactoryEntity> factoryEntity;
    Inject<HUD_Service> hudService;
    Inject<DataProviderSystem> dataProvider;

    std::vector<GameEntity> markedEntites;
    GameEntity marker;
    GameEntity playerShip;
    std::optional<std::string> drawnForStep;  // the step of the way drawn, while it follows the story
    std::optional<std::string> hiddenForStep; // the step whose way is not drawn by itself
    int framesToNextLook = 0;                 // while nothing is marked and the step's things may not be there yet
};

} // namespace saltmarrow
