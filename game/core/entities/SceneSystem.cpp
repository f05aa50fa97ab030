/*
 * Answers queries by walking the entities of a matcher and testing them one by one; the class
 * keeps no index or cache of its own. The matcher guarantees the components that a test reads
 * unchecked, since reading a missing one throws, so matcher and test must be changed together. A
 * single answer is the first hit or the empty GameEntity, and a list holds all the hits. Queries
 * about a level first turn its id into a zone object id through the design data and then search by
 * that.
 */
#include "game/core/entities/SceneSystem.h"

#include "engine/base/Lists.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/Contexts.h"

namespace saltmarrow {

namespace {

using EntityList = SceneSystem::EntityList;

// The base of the lookups by id or type: HasType and HasId read ObjectIdentity without asking
// whether it is there.
Matcher Identified()
{
    return GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity);
}

// Adds Grid, so that the tests may read `grid().pivot`. The component alone does not mean that the
// object is attached; that takes a pivot that is alive.
Matcher GridObjects()
{
    return GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity, GameMatcher::Grid);
}

// Stops at the first hit, so with several matches the order of the walk decides. Passing earlier
// answers in `ignore` yields a further match.
template <class Test>
GameEntity First(const Matcher& matcher, Test test, const EntityList& ignore = {})
{
    for (GameEntity entity : Entities(matcher))
        if (!Contains(ignore, entity) && test(entity))
            return entity;
    // The empty handle tests false, which is how callers learn that nothing matched.
    return {};
}

template <class Test>
EntityList All(const Matcher& matcher, Test test)
{
    EntityList found;
    for (GameEntity entity : Entities(matcher))
        if (test(entity))
            found.push_back(entity);
    return found;
}

// An empty type is refused before the comparison, or it would match entities whose own type is
// empty.
bool HasType(GameEntity entity, std::string_view typeId)
{
    return !typeId.empty() && entity.objectIdentity().typeId == typeId;
}

bool HasId(GameEntity entity, std::string_view objectId)
{
    return !objectId.empty() && entity.objectIdentity().objectId == objectId;
}

// Asks for the component first because it is also called on a fight target, which may be no entity
// or a destroyed one; both give false here instead of throwing.
bool IsPlayer(GameEntity entity)
{
    return entity.hasZoneObjectStats() && entity.zoneObjectStats().isPlayer;
}

} // namespace

// A pick asks this of every object it finds, so it walks the views without the general search's list to pass over.
GameEntity SceneSystem::GetEntityWithView(ObjectRef viewObject) const
{
    for (GameEntity entity : Entities(GameMatcher::View))
        if (entity.view().view == viewObject)
            return entity;
    return {};
}

GameEntity SceneSystem::GetCloudEntityWithView(ObjectRef view) const
{
    return First(GameMatcher::AllOf(GameMatcher::ZoneCloud, GameMatcher::View),
                 [&](GameEntity cloud) { return cloud.viewObject() == view; });
}

GameEntity SceneSystem::GetPlayerShip() const
{
    return First(GameMatcher::AllOf(GameMatcher::View, GameMatcher::ZoneObjectStats), IsPlayer);
}

bool SceneSystem::IsPlayerShipUnderAttack() const
{
    // View is not part of this matcher, so an attacking ship counts even when it has no view.
    const Matcher aiShips =
        GameMatcher::AllOf(GameMatcher::ZoneObject, GameMatcher::ZoneObjectStats, GameMatcher::AIShip);
    return bool(First(aiShips, [](GameEntity ship) { return IsPlayer(ship.aIShip().fightTarget); }));
}

GameEntity SceneSystem::GetEntityWithTypeId(std::string_view typeId) const
{
    return First(Identified(), [&](GameEntity entity) { return HasType(entity, typeId); });
}

EntityList SceneSystem::GetAllEntitiesWithType(std::string_view typeId) const
{
    return All(Identified(), [&](GameEntity entity) { return HasType(entity, typeId); });
}

GameEntity SceneSystem::GetEntityWithTypeIdOnGrid(std::string_view typeId) const
{
    return First(GridObjects(), [&](GameEntity entity) { return HasType(entity, typeId); });
}

EntityList SceneSystem::GetAllEntitiesWithTypeOnGrid(std::string_view typeId) const
{
    return All(GridObjects(), [&](GameEntity entity) { return entity.grid().pivot && HasType(entity, typeId); });
}

GameEntity SceneSystem::GetEntityWithTypeAndLevel(std::string_view typeId, int level) const
{
    return First(Identified(), [&](GameEntity entity) {
        // The type is tested first, which spares a database lookup for the entities of other
        // types.
        if (!HasType(entity, typeId))
            return false;
        // The level comes from the design row stored under the object id. For level 3, an entity
        // whose row says 2, or that has no row, is passed over.
        const auto row = database->Get<GridObjectDataExtension>(entity.objectId());
        return row && row->level == level;
    });
}

GameEntity SceneSystem::GetEntityWithObjectId(std::string_view objectId, const EntityList& ignore) const
{
    return First(
        Identified(), [&](GameEntity entity) { return HasId(entity, objectId); }, ignore);
}

GameEntity SceneSystem::GetEntityWithObjectId(const std::vector<std::string>& objectIds, const EntityList& ignore) const
{
    // The order of the ids gives no priority: for {"a", "b"}, an entity "b" that is walked before
    // an "a" is the answer.
    return First(
        Identified(), [&](GameEntity entity) { return Contains(objectIds, entity.objectId()); }, ignore);
}

EntityList SceneSystem::GetAllEntitiesWithObjectId(std::string_view objectId) const
{
    return All(Identified(), [&](GameEntity entity) { return HasId(entity, objectId); });
}

GameEntity SceneSystem::GetEntityWithObjectIdOnGrid(std::string_view objectId, const EntityList& ignore) const
{
    return First(
        GridObjects(), [&](GameEntity entity) { return entity.grid().pivot && HasId(entity, objectId); }, ignore);
}

GameEntity SceneSystem::GetEntityWithObjectIdOnGrid(std::string_view objectId, std::string_view cellTypeId,
                                                    const EntityList& ignore) const
{
    const auto standsThere = [&](GameEntity entity) {
        const GameEntity pivot = entity.grid().pivot;
        // The pivot is tested before its type is read, because reading the identity of no entity
        // would throw.
        return pivot && HasId(entity, objectId) && HasType(pivot, cellTypeId);
    };
    return First(GridObjects(), standsThere, ignore);
}

GameEntity SceneSystem::GetEntityWithObjectIdOnGrid(const std::vector<std::string>& objectIds,
                                                    const EntityList& ignore) const
{
    const auto isListed = [&](GameEntity entity) {
        return entity.grid().pivot && Contains(objectIds, entity.objectId());
    };
    return First(GridObjects(), isListed, ignore);
}

GameEntity SceneSystem::GetEntityThatRepresentsLevel(std::string_view levelId) const
{
    return GetEntityWithObjectId(ZoneObjectIdOf(levelId));
}

EntityList SceneSystem::GetAllEntitiesThatRepresentsLevel(std::string_view levelId) const
{
    return GetAllEntitiesWithObjectId(ZoneObjectIdOf(levelId));
}

std::string SceneSystem::ZoneObjectIdOf(std::string_view levelId) const
{
    const auto level = dataProvider->GetLevelDetails(levelId);
    // An unknown level gives an empty id, which HasId refuses, so the searches above find nothing.
    return level ? level->zoneObjectId : std::string();
}

} // namespace saltmarrow
