// What the source files of FactoryEntity have in common.
#pragma once

#include "engine/physics/Collider.h"
#include "game/core/components/Components.h"
#include "game/core/data/DatabaseService.h"
#include "game/framework/factory/FactoryEntity.h"

namespace saltmarrow {

template <class Row>
Ptr<const Row> FactoryEntity::Require(const std::string& id)
{
    const Ptr<const Row> row = database->Get<Row>(id);
    if (!row)
        Fail("There is no {} \"{}\"", TypeName<Row>(), id);
    return row;
}

// Destroys an entity whose recipe throws before it is complete.
class UnfinishedEntity {
public:
    explicit UnfinishedEntity(GameEntity entity) : entity(entity) {}
    UnfinishedEntity(const UnfinishedEntity&) = delete;
    ~UnfinishedEntity();

private:
    GameEntity entity;
    int exceptions = std::uncaught_exceptions();
};

namespace EntityRecipe {

// An instance of the template that the entity's resource names.
void AddPooledView(GameEntity entity);
void AddView(GameEntity entity, ObjectRef view);
// Only when the view has a body.
void AddRigidbody(GameEntity entity);

// Only when the view has colliders of that kind, which are switched on.
template <class Kind>
void AddColliders(GameEntity entity)
{
    const std::vector<Handle<Kind>> found = entity.viewObject()->GetComponents<Kind>();
    if (!found.empty())
        entity.AddBoxColliders({{found.begin(), found.end()}}).SetActive(true);
}

// Its first period is drawn from the range.
void AddTimer(GameEntity entity, const FloatRange& timeout, bool enabled);
void Announce(const char* eventId, GameEntity entity);

} // namespace EntityRecipe

} // namespace saltmarrow
