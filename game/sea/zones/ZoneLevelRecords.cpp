// The half of the zone loader that writes and edits saved records.

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/components/Components.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"
#include "game/sea/zones/ZoneSpace.h"
#include "game/sea/zones/ZoneTimers.h"

#include <algorithm>

namespace saltmarrow {

namespace {

using Record = RuntimeZoneObjectData;

// The step is normalized before it is scaled, so the point lies at `distance` from the anchor and
// not anywhere within it. It stays at the anchor's height: direction (0.6, 0.8) and distance 5 add
// (3, 0, 4).
Vec3 PointAround(const Record& anchor, float distance)
{
    const Vec2 step = Normalized(Random::InsideUnitCircle()) * distance;
    return Vec3(anchor.worldPos) + Vec3(step.x, 0, step.y);
}

// The id that a spawner with so many members catches up next; empty for none.
std::string NextMemberId(const ZoneObjectData& spawner, int memberCount)
{
    const std::vector<std::string>& ids = spawner.arrayGroupObjectIds;
    // The clamp keeps the index inside the list, so a group that outgrows its ids repeats the last
    // one: with three ids and four members, index 3 becomes 2. An empty list falls through to the
    // return below and gives no id.
    if (spawner.groupSpawnerType == GroupSpawnerType::ARRAY_OBJECTS && !ids.empty())
        return ids[Clamp(memberCount - 1, 0, Count(ids) - 1)];
    return spawner.groupSpawnerType == GroupSpawnerType::SINGLE_OBJECT ? spawner.singleGroupObjectId : "";
}

} // namespace

// Reads the entity and leaves it unchanged. Fields of a component that the entity lacks keep the
// record's defaults, so a reader can't tell from such a field alone whether the component was
// there.
Ptr<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::BuildRuntimeZoneObjectData(GameEntity zoneEntity)
{
    const Ptr<Record> record = MakePtr<Record>();
    record->id = zoneEntity.objectId();
    record->uniqueId = zoneEntity.uniqueId();
    record->ignoreZoneCompletion = zoneEntity.isIgnoreZoneCompletion();
    record->shownOnMap = zoneEntity.hasZoneObject() && zoneEntity.zoneObject().IsVisibleOnMap;
    if (zoneEntity.hasView())
        record->worldPos = zoneEntity.position();
    // Repeats still waiting to be carried out are copied with the timer, so they are not lost
    // while the zone is only a record.
    if (zoneEntity.hasTimedCommand()) {
        const TimedCommandComponent& timer = zoneEntity.timedCommand();
        record->remainingTime = timer.remainingTime;
        record->maxTime = timer.maxTime;
        record->timedCommEnabled = timer.enabled;
        record->repeatCommand = timer.repeatCommand;
        record->timeout = timer.timeout;
    }
    if (zoneEntity.hasGroupSpawner()) {
        record->groupContainedUniqueIds = zoneEntity.groupSpawner().containedUniqueIds;
        record->isGroupSpawnerEmpty = record->groupContainedUniqueIds.empty();
    }
    if (zoneEntity.hasZoneObjectStats()) {
        const ZoneObjectStatsComponent& stats = zoneEntity.zoneObjectStats();
        record->displayName = stats.DisplayName;
        record->currentHp = stats.hp;
        record->currentArmor = stats.armor;
    }
    if (zoneEntity.hasAIShip())
        record->AISpawnPos = zoneEntity.aIShip().spawnPos;
    if (zoneEntity.hasThiefZoneObject())
        record->thiefUniqueId = zoneEntity.thiefZoneObject().uniqueId;
    return record;
}

// Asks the database directly and stops when the zone has no record. Each running timer is moved on
// by the time since `date`, and the repeats that this yields are then turned into group members.
void ZoneLevelObjectsLoaderSystem::UpdateZoneObjects(const std::string& levelId)
{
    const Ptr<RuntimeLevelData> level = database->Get<RuntimeLevelData>(LevelRecordKey(levelId));
    if (!level)
        return;

    const DateTime now = DateTime::Now();
    // The loop runs over a copy because SpendRepeats can append to the level's list, which would
    // invalidate the iterators. The copy shares the records themselves, so changes reach the
    // stored ones, while members added here wait for the next update.
    for (const auto& record : std::vector(level->runtimeZoneObjects)) {
        if (!record->timedCommEnabled)
            continue;
        // With a period of 60, 20 left and 150 seconds gone, two whole periods give two repeats.
        // The other 30 seconds take the remaining time to -10, which gives a third repeat and
        // leaves 50.
        CatchUpTimer(*record, now.SecondsSince(level->date));
        if (record->repeatCommand > 0)
            SpendRepeats(*record, levelId);
    }
    // Set after the loop, since every record measures its elapsed time from the old date. Without
    // this the next call would count the same time again.
    level->date = now;
}

void ZoneLevelObjectsLoaderSystem::SpendRepeats(RuntimeZoneObjectData& spawner, const std::string& levelId)
{
    // The count is cleared as it is read, so the same repeats cannot be spent twice.
    const int repeats = std::exchange(spawner.repeatCommand, 0);
    const Ptr<const ZoneObjectData> design = database->Get<ZoneObjectData>(spawner.id);
    if (!design || design->groupSpawnerType == GroupSpawnerType::NONE)
        return;

    // This reference stays valid while new members are stored, because the level's list holds
    // pointers and its growth does not move the spawner's record.
    std::vector<std::int64_t>& members = spawner.groupContainedUniqueIds;
    // The group's maximum limits the repeats: with room for 5, 3 members and 4 repeats, two are
    // added and the rest are dropped. A repeat that finds no member id is used up without adding
    // anything.
    for (int i = 0; i < repeats && Count(members) < design->groupMaxSize; ++i) {
        if (const std::string memberId = NextMemberId(*design, Count(members)); !memberId.empty())
            members.push_back(StoreGroupMember(memberId, levelId, spawner.worldPos, design->groupSpawnRadius));
    }
    // A full group stops its timer and winds it back to a whole period. When RemoveZoneObject
    // later makes room and starts the timer again, the wait begins from the full time.
    if (Count(members) >= design->groupMaxSize) {
        spawner.timedCommEnabled = false;
        spawner.remainingTime = spawner.maxTime;
    }
    spawner.isGroupSpawnerEmpty = false;
}

ZoneLevelObjectsLoaderSystem::Added ZoneLevelObjectsLoaderSystem::AddObjectInZone(const std::string& objectId,
                                                                                  const std::string& levelId,
                                                                                  const std::string& nearbyObject,
                                                                                  float offset)
{
    if (objectId.empty() || levelId.empty())
        return {};

    // The empty type and empty ignore list in the fallback let every record qualify, so the result
    // is empty only if the zone holds no objects. The returned anchor id tells the caller which
    // object was really used.
    Ptr<Record> anchor = FindEntry(LevelRecord(levelId)->runtimeZoneObjects,
                                   [&](const Record& each) { return each.id == nearbyObject; });
    if (!anchor)
        anchor = PickAnchor(levelId, {}, {});
    return StoreNear(anchor, objectId, levelId, offset);
}

ZoneLevelObjectsLoaderSystem::Added
ZoneLevelObjectsLoaderSystem::AddObjectInZone(const std::string& objectId, const std::string& levelId, Vec3 position)
{
    if (objectId.empty() || levelId.empty())
        return {};
    // The position is taken as given, even for a ship, and the object's own id stands in for an
    // anchor.
    return {StoreNewObject(objectId, levelId, position, false), objectId};
}

ZoneLevelObjectsLoaderSystem::Added
ZoneLevelObjectsLoaderSystem::AddObjectInZoneNerbyType(const std::string& objectId, const std::string& levelId,
                                                       const std::string& nearbyType,
                                                       const std::vector<std::string>& ignoreIds, float offset)
{
    if (objectId.empty() || levelId.empty())
        return {};
    return StoreNear(PickAnchor(levelId, nearbyType, ignoreIds), objectId, levelId, offset);
}

void ZoneLevelObjectsLoaderSystem::AddObjectsInZoneNerbyType(const std::vector<std::string>& objectIds,
                                                             const std::string& levelId, const std::string& nearbyType,
                                                             const std::vector<std::string>& ignoreIds, float offset)
{
    const Ptr<Record> anchor = PickAnchor(levelId, nearbyType, ignoreIds);
    if (!anchor)
        return;

    Vec3 position = PointAround(*anchor, offset);
    // Each object takes the stored position of the one before it. Once a ship's point has been
    // pulled inside the map, the objects after it follow to the same place.
    for (const std::string& objectId : objectIds)
        position = StoreNewObject(objectId, levelId, position, true)->worldPos;
}

int ZoneLevelObjectsLoaderSystem::GetObjectCount(const std::string& levelId, const std::string& objectId)
{
    return static_cast<int>(std::ranges::count_if(LevelRecord(levelId)->runtimeZoneObjects,
                                                  [&](const auto& record) { return record->id == objectId; }));
}

bool ZoneLevelObjectsLoaderSystem::RemoveZoneObject(const std::string& levelId, const std::string& objectId)
{
    const Ptr<Record> found =
        FindEntry(LevelRecord(levelId)->runtimeZoneObjects, [&](const Record& each) { return each.id == objectId; });
    // Goes on by unique id, so that exactly the record found here is removed and not another of
    // the same kind.
    return found && RemoveZoneObject(levelId, found->uniqueId);
}

bool ZoneLevelObjectsLoaderSystem::RemoveZoneObject(const std::string& levelId, std::int64_t uniqueId)
{
    const Ptr<RuntimeLevelData> level = LevelRecord(levelId);
    const Ptr<Record> found =
        FindEntry(level->runtimeZoneObjects, [&](const Record& each) { return each.uniqueId == uniqueId; });
    if (found)
        RemoveZoneObject(*level, found);
    return static_cast<bool>(found);
}

void ZoneLevelObjectsLoaderSystem::RemoveZoneObject(RuntimeLevelData& runtimeLevelData,
                                                    Ptr<RuntimeZoneObjectData> zoneObject)
{
    auto& records = runtimeLevelData.runtimeZoneObjects;
    // Members hold no link to their spawner in this search; it is found as the record whose group
    // lists the object's unique id. An object outside any group has none and is simply removed.
    const Ptr<Record> spawner = FindEntry(
        records, [&](const Record& each) { return Contains(each.groupContainedUniqueIds, zoneObject->uniqueId); });
    if (spawner) {
        const Ptr<const ZoneObjectData> design = database->Get<ZoneObjectData>(spawner->id);
        RemoveFirst(spawner->groupContainedUniqueIds, zoneObject->uniqueId);
        // The id must leave the group before this line, because both the flag and the decision to
        // drop the spawner below depend on what is left.
        spawner->isGroupSpawnerEmpty = spawner->groupContainedUniqueIds.empty();
        // The group has room again, so its timer restarts, provided the design has a command for
        // it to run.
        spawner->timedCommEnabled = design && !design->onTimeoutCommand.empty();
        if (design && design->destroyIfGroupEmpty && spawner->isGroupSpawnerEmpty)
            RemoveFirst(records, spawner.shared());
    }
    RemoveFirst(records, zoneObject.shared());
}

Ptr<RuntimeLevelData> ZoneLevelObjectsLoaderSystem::LevelRecord(const std::string& levelId)
{
    // Callers use the result without a null check, so this has to yield a record.
    return GameUtils::GetRuntimeLevelData(*database, *levelPersistent, levelId);
}

Ptr<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::PickAnchor(const std::string& levelId,
                                                                    const std::string& nearbyType,
                                                                    const std::vector<std::string>& ignoreIds)
{
    std::vector<Ptr<Record>> candidates;
    for (const auto& record : LevelRecord(levelId)->runtimeZoneObjects) {
        const Ptr<const ZoneObjectData> design = database->Get<ZoneObjectData>(record->id);
        // `ignoreIds` holds object ids, not unique ids, so one entry rules out every object of
        // that kind. A record whose design is not found can only be picked when no type is asked
        // for.
        if (!Contains(ignoreIds, record->id) && (nearbyType.empty() || (design && design->typeId == nearbyType)))
            candidates.push_back(record);
    }
    return candidates.empty() ? nullptr : Random::Pick(candidates);
}

ZoneLevelObjectsLoaderSystem::Added ZoneLevelObjectsLoaderSystem::StoreNear(Ptr<RuntimeZoneObjectData> anchor,
                                                                            const std::string& objectId,
                                                                            const std::string& levelId, float offset)
{
    if (!anchor)
        return {};
    return {StoreNewObject(objectId, levelId, PointAround(*anchor, offset), true), anchor->id};
}

// The record is taken from a short-lived entity, so that it holds what the factory would give the real one.
Ptr<RuntimeZoneObjectData> ZoneLevelObjectsLoaderSystem::StoreNewObject(const std::string& objectId,
                                                                        const std::string& levelId, Vec3 position,
                                                                        bool keepShipsInside)
{
    const Ptr<RuntimeLevelData> level = LevelRecord(levelId);
    const GameEntity entity = factoryEntity->CreateZoneObject(objectId, levelId);
    // Having stats is what marks a ship here. The clamp comes before the group is filled, so that
    // members gather around the final position.
    if (keepShipsInside && entity.hasZoneObjectStats())
        position = ClampPosition(levelId, position);
    // Must run before the record is built, which copies the group's ids and the timer's state from
    // the entity. The members' records therefore enter the list ahead of their spawner's.
    if (entity.hasGroupSpawner())
        PopulateGroupSpawner(levelId, entity, position);

    const Ptr<Record> record = BuildRuntimeZoneObjectData(entity);
    entity.Destroy();
    // The entity was never moved to `position`, so whatever place the record took from it is
    // replaced here.
    record->worldPos = record->AISpawnPos = position;
    level->runtimeZoneObjects.push_back(record.shared());
    return record;
}

void ZoneLevelObjectsLoaderSystem::PopulateGroupSpawner(const std::string& levelId, GameEntity entity, Vec3 position)
{
    const Ptr<const ZoneObjectData> design = database->Get<ZoneObjectData>(entity.objectId());
    const std::vector<std::string> memberIds =
        design->groupSpawnerType == GroupSpawnerType::ARRAY_OBJECTS
            ? design->arrayGroupObjectIds
            : std::vector(std::max(design->groupInitSize, 0), design->singleGroupObjectId);

    GroupSpawnerComponent& group = entity.groupSpawner();
    for (const std::string& memberId : memberIds)
        group.AddInGroup(StoreGroupMember(memberId, levelId, position, design->groupSpawnRadius));
    // A spawner that starts full has nothing to wait for; SpendRepeats stops the timer of a stored
    // one under the same condition.
    if (group.IsFull() && entity.hasTimedCommand())
        entity.timedCommand().enabled = false;
}

std::int64_t ZoneLevelObjectsLoaderSystem::StoreGroupMember(const std::string& memberId, const std::string& levelId,
                                                            Vec3 center, float radius)
{
    // The spread is a square: radius 3 allows up to 3 along each axis, about 4.2 at a corner. A
    // member that is itself a spawner brings its own group, since StoreNewObject calls back into
    // PopulateGroupSpawner.
    return StoreNewObject(memberId, levelId, center + RandomOffset(radius), false)->uniqueId;
}

} // namespace saltmarrow
