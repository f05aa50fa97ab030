/*
 * Decides whether a side mission may start and, if so, spawns its object on a grid cell and adds a
 * second object to the current zone. Initialize and Receive both go through StartSideMission,
 * which asks CanCreateSideMission before calling CreateSideMission. The cooldown is kept in the
 * star mission progression data. It is read here as a gate, drawn anew after a success, and
 * extended when a thief stands in the way.
 */
#include "game/crew/missions/SideMissionInstatiationSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/GameMatcher.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

namespace {

constexpr float kDistanceFromIsland = 15;

} // namespace

void SideMissionInstatiationSystem::Awake()
{
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_UPDATE_SHIP);
}

void SideMissionInstatiationSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    StartSideMission();
}

void SideMissionInstatiationSystem::Receive(const std::string&, const std::string&)
{
    StartSideMission();
}

void SideMissionInstatiationSystem::StartSideMission()
{
    // A thief also makes CanCreateSideMission fail, which is how the second branch is reached. It
    // adds five minutes only when the cooldown has run out, so repeated attempts do not pile up:
    // after one addition IsCooledDown is false until the time has passed.
    if (CanCreateSideMission())
        CreateSideMission();
    else if (IsThereAnyThief() && IsCooledDown())
        dataProvider->GetStarMissionProgressionData()->sideMissionCooldown += Constants::FIVE_MINUTES_IN_SECONDS;
}

bool SideMissionInstatiationSystem::CanCreateSideMission()
{
    const PlayerData& player = *dataProvider->GetPlayerData();
    const auto level = dataProvider->GetLevelDetails(player.currentLevelId);
    // The current zone also needs its own level record in the database.
    const bool isSuitablePlace = level->isIsland && !level->isTavern && level->id != Constants::CAMP_LEVEL_ID &&
                                 database->HasKey(LevelRecordKey(player.currentZoneLevelId));
    // One running side mission is enough to block another.
    const bool isPlayerBusy = !Entities(GameMatcher::SideMission).empty() || IsThereAnyThief() || player.showNewZones ||
                              TutorialService::IsTutorialActive() ||
                              database->Get<bool>(Constants::DB_KEY_DID_COMPLETE_ARENA);
    return isSuitablePlace && !isPlayerBusy && IsCooledDown();
}

void SideMissionInstatiationSystem::CreateSideMission()
{
    const auto row = dataProvider->GetRandomSideMission();
    // Without a row or free space the method leaves before it changes anything. The cooldown stays
    // run out, so the next attempt may try again at once.
    if (!row)
        return;
    const auto object = database->Get<GridObjectDataExtension>(row->gridObjectId);
    if (!gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData))
        return;

    CommandData spawn = SpawnOnGridRecord(row->gridObjectId);
    spawn.animate = false;
    commandSystem->Execute({}, spawn, DrawCellFor(*object), GameEntity());
    TutorialService::Notify(row->tutoralCutsceneTrigger);

    const PlayerData& player = *dataProvider->GetPlayerData();
    const auto island = dataProvider->GetLevelDetails(player.currentIslandLevelId);
    // The second object is placed relative to the zone object of the player's island, at
    // kDistanceFromIsland.
    zoneLoader->AddObjectInZone(row->spawnZoneObjectId, player.currentZoneLevelId, island->zoneObjectId,
                                kDistanceFromIsland);
    // Drawn last, so that only a mission that was really placed starts a new wait.
    dataProvider->GetStarMissionProgressionData()->sideMissionCooldown =
        dataProvider->GetGameConfig()->sideMissionCooldown.GetRange();
}

// The last of several cells is never drawn.
GameEntity SideMissionInstatiationSystem::DrawCellFor(const GridObjectDataExtension& object)
{
    // CreateSideMission has already asked for free space on this same cell type.
    const GridService::Cells cells = gridService->GetAllCellsWithTypeId(object.positionOnTypeCells);
    return cells.at(Random::Range(0, Count(cells) - 1));
}

bool SideMissionInstatiationSystem::IsThereAnyThief() const
{
    return !Entities(GameMatcher::Thief).empty();
}

bool SideMissionInstatiationSystem::IsCooledDown()
{
    // Compared with a small tolerance, as a counted-down float seldom lands exactly on zero.
    return dataProvider->GetStarMissionProgressionData()->sideMissionCooldown < kFloatEpsilon;
}

} // namespace saltmarrow
