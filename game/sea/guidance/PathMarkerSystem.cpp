#include "game/sea/guidance/PathMarkerSystem.h"

#include "engine/base/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/LevelData.h"
#include "game/core/design/MissionData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/sea/ships/Afloat.h"

#include <algorithm>

namespace saltmarrow {

namespace {

constexpr float kDistanceLabelOffset = 5;
constexpr float kRepeatsPerUnit = 2;
constexpr float kScrollPerSecond = -1.5f;
// Another thing of the same id takes the arrow only when it lies this share of the way to the first one or nearer.
constexpr float kNearerShare = 0.8f;
constexpr int kFramesBetweenLooks = 15;

} // namespace

void PathMarkerSystem::DrawPathTo(const std::string& objectId)
{
    // Of several things of that id, the one nearest to where the way so far ends: the arrow then leads on from one to
    // the next, and never back past what the ship has just sailed by.
    const std::optional<Vec3> wayEnd = WayEnd();
    GameEntity nearest;
    for (const GameEntity entity : sceneSystem->GetAllEntitiesWithObjectId(objectId)) {
        if (Contains(markedEntites, entity))
            continue;
        if (!wayEnd) {
            nearest = entity;
            break;
        }
        if (!nearest || SqrMagnitude(entity.position() - *wayEnd) < SqrMagnitude(nearest.position() - *wayEnd))
            nearest = entity;
    }
    if (nearest)
        markedEntites.push_back(nearest);
    drawnForStep = StepKey();
}

std::optional<Vec3> PathMarkerSystem::WayEnd() const
{
    for (auto marked = markedEntites.rbegin(); marked != markedEntites.rend(); ++marked) {
        if (IsAfloat(*marked))
            return marked->position();
    }
    if (const GameEntity ship = sceneSystem->GetPlayerShip())
        return ship.position();
    return std::nullopt;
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
    const GameEntity target = mission.islandLevelLocation.empty()
                                  ? sceneSystem->GetEntityWithObjectId(mission.triggerObject)
                                  : sceneSystem->GetEntityThatRepresentsLevel(mission.islandLevelLocation);
    if (target)
        DrawPathTo(target.objectId());
    DrawPathTo(mission.triggerObject);
    drawnForStep = StepKey();
}

std::string PathMarkerSystem::StepKey()
{
    const MissionProgressionData& missions = *dataProvider->GetMissionProgressionData();
    const bool isDone = dataProvider->HasCompletedMissionStep(missions.currentMissionStepId);
    return missions.currentMissionStepId + (isDone ? "/done" : "");
}

bool PathMarkerSystem::IsTheStepPlayedHere()
{
    const MissionProgressionData& missions = *dataProvider->GetMissionProgressionData();
    const PlayerData& player = *dataProvider->GetPlayerData();
    const auto level = dataProvider->GetLevelDetails(player.currentLevelId);
    return missions.currentMission && level && level->isZone &&
           missions.currentMission->zoneLevelLocation == player.currentZoneLevelId &&
           !dataProvider->HasCompletedMissionStep(missions.currentMissionStepId);
}

void PathMarkerSystem::FollowTheStep()
{
    const std::string step = StepKey();
    const bool hasChanged = drawnForStep && *drawnForStep != step;
    // With nothing marked, as on coming out to sea or once the things marked are all taken, the way to the step is
    // looked for again now and then, since what the step asks for may come later.
    const bool isBare = markedEntites.empty() && hiddenForStep != step;
    if (!hasChanged && (!isBare || framesToNextLook-- > 0))
        return;
    // A step that is done, or played elsewhere, has no way here: none is drawn, and the next step is waited for.
    if (IsTheStepPlayedHere()) {
        DrawPathForStep(*dataProvider->GetMissionProgressionData()->currentMission);
    } else {
        RemoveMarker();
        markedEntites.clear();
    }
    drawnForStep = step;
    framesToNextLook = kFramesBetweenLooks;
}

void PathMarkerSystem::NearestFirst()
{
    const GameEntity ship = playerShip.hasView() ? playerShip : sceneSystem->GetPlayerShip();
    if (!ship)
        return;
    GameEntity& first = markedEntites.front();
    // One that has just come first, as when the one before was taken, gives way to any that is nearer at all.
    const bool isDrawn = marker && marker.hasMarkerPath() && marker.markerPath().target == first;
    const float firstSqr = SqrDistance(ship, first);
    GameEntity nearest = first;
    float nearestSqr = firstSqr;
    for (const GameEntity entity : sceneSystem->GetAllEntitiesWithObjectId(first.objectId())) {
        if (IsAfloat(entity) && SqrDistance(ship, entity) < nearestSqr) {
            nearest = entity;
            nearestSqr = SqrDistance(ship, entity);
        }
    }
    if (nearest == first || (isDrawn && nearestSqr > Squared(kNearerShare) * firstSqr))
        return;
    // One marked later comes forward, and the first takes its place in the queue.
    const auto later = std::ranges::find(markedEntites.begin() + 1, markedEntites.end(), nearest);
    if (later != markedEntites.end())
        std::swap(*later, first);
    else
        first = nearest;
}

void PathMarkerSystem::Execute()
{
    FollowTheStep();
    if (markedEntites.empty())
        RemoveMarker();
    else if (!IsAfloat(markedEntites.front())) {
        markedEntites.erase(markedEntites.begin());
        // Once the last is taken, the next of the step's things is looked for at once.
        framesToNextLook = 0;
    } else {
        NearestFirst();
        DrawTo(markedEntites.front());
    }
}

void PathMarkerSystem::TearDown()
{
    RemoveMarker();
    markedEntites.clear();
    playerShip = {};
    drawnForStep.reset();
    hiddenForStep.reset();
    framesToNextLook = 0;
}

void PathMarkerSystem::Hide()
{
    TearDown();
    hiddenForStep = StepKey();
}

void PathMarkerSystem::DrawTo(GameEntity target)
{
    if (!playerShip.hasView())
        playerShip = sceneSystem->GetPlayerShip();
    if (!playerShip) {
        TearDown();
        return;
    }

    if (!marker) {
        marker = factoryEntity->CreateWithView(Constants::PREFAB_PATH_MARKER);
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
    marker.view().HUDPivot->SetPosition(from + Normalized(to - from) * kDistanceLabelOffset);

    GameUtils::SetMaterialTiling(marker.viewObject(), {kRepeatsPerUnit * distance, 1}, true);
    GameUtils::AddOffsetMaterial(marker.viewObject(), {kScrollPerSecond * Time::EngineDelta(), 0}, true);
}

void PathMarkerSystem::RemoveMarker()
{
    if (marker)
        marker.Destroy();
}

} // namespace saltmarrow
