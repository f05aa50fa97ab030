#pragma once

#include "engine/di/Inject.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

class DatabaseService;
class DataProviderSystem;

// Finds entities among those that have a view. An empty id matches nothing. Cells have ids and types too, and deck
// cells share the type "ship" with the hull: the OnGrid forms never answer a cell.
class SceneSystem {
public:
    using EntityList = std::vector<GameEntity>;

    GameEntity GetEntityWithView(ObjectRef viewObject) const;
    GameEntity GetCloudEntityWithView(ObjectRef view) const;
    GameEntity GetPlayerShip() const;
    bool IsPlayerShipUnderAttack() const;

    GameEntity GetEntityWithTypeId(std::string_view typeId) const;
    EntityList GetAllEntitiesWithType(std::string_view typeId) const;
    // Unlike the other OnGrid forms, also finds a grid object that is not attached at the moment.
    GameEntity GetEntityWithTypeIdOnGrid(std::string_view typeId) const;
    EntityList GetAllEntitiesWithTypeOnGrid(std::string_view typeId) const;
    GameEntity GetEntityWithTypeAndLevel(std::string_view typeId, int level) const;

    GameEntity GetEntityWithObjectId(std::string_view objectId, const EntityList& ignore = {}) const;
    GameEntity GetEntityWithObjectId(const std::vector<std::string>& objectIds, const EntityList& ignore = {}) const;
    EntityList GetAllEntitiesWithObjectId(std::string_view objectId) const;
    GameEntity GetEntityWithObjectIdOnGrid(std::string_view objectId, const EntityList& ignore = {}) const;
    GameEntity GetEntityWithObjectIdOnGrid(std::string_view objectId, std::string_view cellTypeId,
                                           const EntityList& ignore) const;
    GameEntity GetEntityWithObjectIdOnGrid(const std::vector<std::string>& objectIds,
                                           const EntityList& ignore = {}) const;

    // The zone objects that stand for a level; none for an unknown level.
    GameEntity GetEntityThatRepresentsLevel(std::string_view levelId) const;
    EntityList GetAllEntitiesThatRepresentsLevel(std::string_view levelId) const;

private:
    std::string ZoneObjectIdOf(std::string_view levelId) const;

    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
