/*
 * Builds the slot-name table and connects the entity store to its surroundings: destruction is
 * passed on as a GameEntity event, and the end of the engine empties the contexts.
 */
#include "game/core/entities/Contexts.h"

#include "engine/app/Engine.h"

namespace saltmarrow {

// With constinit the names are ready before dynamic initialisation, so a GameContext built early
// can read them.
constinit const std::array<std::string_view, GameComponentsLookup::TotalComponents>
    GameComponentsLookup::componentNames = [] {
        std::array<std::string_view, TotalComponents> names;
#define GAME_NAME_SLOT(slot, Name, ...) names[slot] = #Name;
        GAME_DATA_SLOTS(GAME_NAME_SLOT)
        GAME_FLAG_SLOTS(GAME_NAME_SLOT)
#undef GAME_NAME_SLOT
        names[VisibleRootRenderView] = "VisibleRootRenderView";
        return names;
    }();

GameContext::GameContext() : store(GameComponentsLookup::componentNames)
{
    // The callback keeps this, so the context must stay at its address.
    store.willBeDestroyed.Add([this](EntityId id) { OnEntityWillBeDestroyed.Invoke(GameEntity(id)); });
    // The entities' views and the systems that kept them are gone with the engine's scene.
    Engine::ForgetAtEnd([] { Contexts::sharedInstance().Reset(); });
}

// Destroys the entities but keeps the contexts and their stores, so addresses of the stores remain
// valid.
void Contexts::Reset()
{
    for (GameContext* context : allContexts())
        context->DestroyAllEntities();
}

} // namespace saltmarrow
