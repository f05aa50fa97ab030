/*
 * Puts objects on the sea, live or as stored entries, depending on the level the player is in.
 * From a ship, island or tavern they go to the zone loader; in a zone or arena an entity is
 * created, positioned, given its commands and reported. An entity that is itself a group spawner
 * sends further spawn records through the command system with itself as trigger, which is how its
 * members join its group.
 */
#include "game/core/commands/spawn/SpawnInZoneCommand.h"

#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/LevelData.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

using namespace Constants;

namespace {

// How far from the player's island an object is stored.
constexpr float kIslandOffset = 15;

// A full group stops its spawner's timer. True when it is full.
bool RestIfFull(GameEntity spawner)
{
    if (!spawner.hasGroupSpawner() || !spawner.groupSpawner().IsFull())
        return false;
    // The timer is also rewound, so that once enabled again it waits a whole interval: with a
    // maxTime of 30 and 4 left, it goes back to 30.
    if (spawner.hasTimedCommand()) {
        spawner.timedCommand().enabled = false;
        spawner.timedCommand().remainingTime = spawner.timedCommand().maxTime;
    }
    return true;
}

} // namespace

void SpawnInZoneCommand::ExecuteBodyCommand(const CommandRun& run)
{
    if (run.commandData.output.empty()) {
        PlayEffect(run);
        return;
    }
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    // With a count of 5 and two places left in the trigger's group, two objects appear and the
    // third round ends the run.
    for (int made = 0; made < run.commandData.count; ++made) {
        if (level->isShip || level->isIsland || level->isTavern)
            StoreInZone(run);
        else if ((level->isZone || level->isArena) && !SpawnAtSea(run, level->id))
            return;
    }
}

void SpawnInZoneCommand::ExecuteTailCommand(const CommandRun& run)
{
    // No effect is played here, because the body has already made one for each object, at sea on
    // the scattered point and not on executePos.
    RunChainedCommand(run);
    NotifyTutorial(run);
}

void SpawnInZoneCommand::StoreInZone(const CommandRun& run)
{
    const CommandData& record = run.commandData;
    const PlayerData& player = *dataProvider->GetPlayerData();
    const std::string zoneId = PayloadOr(record, COMMAND_ZONE_LOCATION_PAYLOAD_KEY, player.currentZoneLevelId);
    // Only the presence of this key matters; its value is not read.
    if (record.payload.contains(COMMAND_SPAWN_IN_ZONE_IN_POSITION))
        zoneLevelObjectsLoader->AddObjectInZone(record.output, zoneId, run.executePos);
    else
        StoreNearIsland(record.output, zoneId);
    PlayEffect(run);
}

void SpawnInZoneCommand::StoreNearIsland(const std::string& objectId, const std::string& zoneId)
{
    // The zone is given the island's zoneObjectId, not its level id, hence the lookup.
    const auto island = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentIslandLevelId);
    zoneLevelObjectsLoader->AddObjectInZone(objectId, zoneId, island->zoneObjectId, kIslandOffset);
}

bool SpawnInZoneCommand::SpawnAtSea(const CommandRun& run, const std::string& levelId)
{
    // Asked before anything is created, so a full group costs no entity. The second call below
    // stops the timer as soon as the new member fills the group.
    if (RestIfFull(run.trigger))
        return false;

    const Vec3 spawnPoint = SpawnPoint(run);
    const GameEntity entity = factoryEntity->CreateZoneObject(run.commandData.output, levelId, true);
    if (run.trigger.hasGroupSpawner()) {
        run.trigger.groupSpawner().AddInGroup(entity.uniqueId());
        RestIfFull(run.trigger);
    }
    // Only an entity with zone object stats is held inside the map. The position must be set
    // before the commands run, since they are executed at the entity's own position.
    entity.SetPosition(entity.hasZoneObjectStats() ? ClampPosition(levelId, spawnPoint) : spawnPoint);
    if (run.commandData.animate)
        PlayAppearAnimation(entity);

    RunObjectCommands(entity, run, spawnPoint);
    factoryEntity->CreateVFX(run.commandData.vfx, spawnPoint);
    if (entity.hasAIShip())
        entity.aIShip().spawnPos = spawnPoint;
    if (entity.hasGroupSpawner())
        FillGroup(entity, run);
    // The entity's commands may have destroyed it by now, so it is tested before the thief data of
    // the trigger is passed on.
    if (entity && run.trigger.hasThiefZoneObject())
        entity.ReplaceThiefZoneObject(run.trigger.thiefZoneObject());
    run.Report({.completed = true, .spawned = entity});
    return true;
}

Vec3 SpawnInZoneCommand::SpawnPoint(const CommandRun& run)
{
    const auto source =
        run.trigger.hasObjectIdentity() ? database->Get<ZoneObjectData>(run.trigger.objectId()) : nullptr;
    if (!source)
        return run.executePos;
    // The offsets are drawn separately, so the area is a square: a radius of 10 allows 10 along
    // each axis and about 14 towards a corner. Height stays as given. A trigger without zone
    // object data gives no scatter.
    const float x = Random::Range(-source->groupSpawnRadius, source->groupSpawnRadius);
    const float z = Random::Range(-source->groupSpawnRadius, source->groupSpawnRadius);
    return run.executePos + Vec3(x, 0, z);
}

void SpawnInZoneCommand::RunObjectCommands(GameEntity entity, const CommandRun& run, Vec3 spawnPoint)
{
    const auto runCommand = [&](std::string CommandComponent::*command) {
        // Looked up anew for each command, because the spawn command may remove the entity before
        // the level load command's turn.
        if (entity.hasCommand())
            commandSystem->Execute(run.callback, entity.command().*command, entity.position(), run.cell, entity);
    };
    if (run.commandData.triggerSpawnCommand && entity.hasCommand()) {
        ReportCreation(*starMissionSystem, entity, spawnPoint);
        runCommand(&CommandComponent::onSpawnCommand);
    }
    if (run.commandData.triggerLevelLoadCommand)
        runCommand(&CommandComponent::onLevelLoadCommand);
}

void SpawnInZoneCommand::FillGroup(GameEntity spawner, const CommandRun& run)
{
    const auto spawnMembers = [&](const std::string& objectId, int count) {
        // Members skip their spawn command and animation. They scatter around the run's position
        // by the spawner's radius, not around the spawner's own place.
        const CommandData members{.type = COMMAND_SPAWN_IN_ZONE,
                                  .output = objectId,
                                  .count = count,
                                  .animate = false,
                                  .triggerSpawnCommand = false};
        if (spawner)
            commandSystem->Execute(run.callback, members, run.executePos, run.cell, spawner);
    };
    const GroupSpawnerComponent& group = spawner.groupSpawner();
    // A single-object group of 4 sends one record with a count of 4; an array of three ids sends
    // three records with a count of 1.
    if (group.type == GroupSpawnerType::SINGLE_OBJECT)
        spawnMembers(group.containedObjectId, group.initGroupSize);
    else if (group.type == GroupSpawnerType::ARRAY_OBJECTS)
        for (const std::string& objectId : group.containedArrayObjectIds)
            spawnMembers(objectId, 1);
    RestIfFull(spawner);
}

Vec3 SpawnInZoneCommand::ClampPosition(const std::string& levelId, Vec3 spawnPos)
{
    return zoneLevelObjectsLoader->ClampPosition(levelId, spawnPos);
}

} // namespace saltmarrow
