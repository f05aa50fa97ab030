/*
 * Compares the player's ship, held between frames, with the fish in view and has the first one
 * close enough destroyed, running its command on the way.
 */
#include "game/sea/ships/FishingSystem.h"

#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/sea/ships/Afloat.h"

namespace saltmarrow {

void FishingSystem::Awake()
{
    // Squared once here, so that Execute needs no root: a distance of 3 is kept as 9.
    minSqrDistance = Squared(dataProvider->GetGameConfig()->minFishingDistance);
}

void FishingSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    GetPlayerShip();
}

void FishingSystem::Execute()
{
    if (!IsAfloat(playerShip)) {
        GetPlayerShip();
        return;
    }
    for (GameEntity fish : Entities(GameMatcher::AllOf(GameMatcher::Fish, GameMatcher::View))) {
        if (SqrDistance(playerShip, fish) < minSqrDistance) {
            Catch(fish);
            // The walk ends here, so it doesn't go on over entities that the catch may have
            // changed.
            return;
        }
    }
}

void FishingSystem::GetPlayerShip()
{
    playerShip = sceneSystem->GetPlayerShip();
}

void FishingSystem::Catch(GameEntity fish)
{
    // The callback holds `fish` by reference, so it must run before Catch returns.
    commandSystem->DestroyAfter(fish, [&] {
        if (fish.hasCommand())
            commandSystem->Execute({}, fish.command().onDestroyCommand, fish);
        fish.SetDestroyZoneEntity(true);
    });
}

} // namespace saltmarrow
