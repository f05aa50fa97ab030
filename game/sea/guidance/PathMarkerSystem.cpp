/*
 * Keeps a queue of marked entities and one arrow, laid each frame from the player's ship to the
 * front of the queue. The DrawPath calls only change the queue; Execute makes, moves or removes
 * the arrow. The marker entity also carries both ends of the path for its distance label to read.
 */
#include "game/sea/guidance/PathMarkerSystem.h"

#include "engine/base/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/sea/ships/Afloat.h"

namespace saltmarrow {

namespace {

constexpr float kDistanceLabelOffset = 5;
constexpr float kRepeatsPerUnit = 2;
constexpr float kScrollPerSecond = -1.5f;

} // namespace

// Marks one entity a call, so a second call with the same id marks the next one that has it.
void PathMarkerSystem::DrawPathTo(const std::string& objectId)
{
    for (const GameEntity entity : sceneSystem->GetAllEntitiesWithObjectId(objectId)) {
        if (entity.hasView() && !Contains(markedEntites, entity)) {
            markedEntites.push_back(entity);
            return;
        }
    }
}

void PathMarkerSystem::DrawPathTo(const std::vector<std::string>& objectIds)
{
    for (const std::string& objectId : objectIds)
        DrawPathTo(objectId);
}

void PathMarkerSystem::DrawPathToIsland(const std::string& islandId)
{
    TearDown();
    DrawPathTo(islandId);
}

void PathMarkerSystem::DrawPathForStep(const MissionData& mission)
{
    TearDown();
    // Without an island the target is the thing itself. The last call then adds nothing, unless
    // another entity with a view has the same id.
    const GameEntity target = mission.islandLevelLocation.empty()
                                  ? sceneSystem->GetEntityWithObjectId(mission.triggerObject)
                                  : sceneSystem->GetEntityThatRepresentsLevel(mission.islandLevelLocation);
    if (target)
        DrawPathTo(target.objectId());
    DrawPathTo(mission.triggerObject);
}

// A queued thing that is gone is dropped, one a frame, and the arrow then leads to the next.
void PathMarkerSystem::Execute()
{
    if (markedEntites.empty())
        RemoveMarker();
    else if (!IsAfloat(markedEntites.front()))
        markedEntites.erase(markedEntites.begin());
    else
        DrawTo(markedEntites.front());
}

void PathMarkerSystem::TearDown()
{
    RemoveMarker();
    markedEntites.clear();
    // Forgotten so that DrawTo asks the scene for the ship again.
    playerShip = {};
}

void PathMarkerSystem::DrawTo(GameEntity target)
{
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();
    if (!playerShip) {
        // This empties the queue too, so the way does not come back with the ship: it has to be
        // marked again.
        TearDown();
        return;
    }

    // Also true after RemoveMarker, as a destroyed entity tests false, so the arrow is made afresh
    // when next needed.
    if (!marker) {
        marker = factoryEntity->CreateWithView(Constants::PREFAB_PATH_MARKER);
        // Added before the widget is assigned, since the widget reads this component.
        marker.AddMarkerPath({});
        hudService->AssignHUD("marker_distance_hud", marker);
    }
    marker.markerPath() = {playerShip, target};
    StretchMarker(playerShip.position(), target.position());
}

void PathMarkerSystem::StretchMarker(Vec3 from, Vec3 to)
{
    const float distance = Distance(from, to);
    marker.SetPosition(from);
    // A sprite stretches along its object's x axis, so that is the one to lay along the path.
    if (Normalized(to - from) != Vec3(0))
        marker.SetRotation(LookRotation(to - from) * AngleAxis(-90, kUp));
    marker.SetLocalScale({distance, 1, 1});
    // The label stands at a fixed distance from the ship, however long the path is.
    marker.view().HUDPivot->SetPosition(from + Normalized(to - from) * kDistanceLabelOffset);

    // The repeats grow with the length, so the pattern is not stretched: a path of 10 has 20 of
    // them.
    GameUtils::SetMaterialTiling(marker.viewObject(), {kRepeatsPerUnit * distance, 1}, true);
    GameUtils::AddOffsetMaterial(marker.viewObject(), {kScrollPerSecond * Time::EngineDelta(), 0}, true);
}

void PathMarkerSystem::RemoveMarker()
{
    if (marker)
        marker.Destroy();
}

} // namespace saltmarrow
