/*
 * Keeps three ship bonuses in the player's record equal to the sums over the extensions now on the
 * ship's cells. Initialize subscribes to two events and counts once; after that, either event
 * leads to another count through the Receive methods. The sums start anew each time, so neither
 * the order of the events nor a repeated one alters the result.
 */
#include "game/sea/ships/ExtensionsSystem.h"

#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

void ExtensionsSystem::Awake()
{
    playerData = dataProvider->GetPlayerData();
}

void ExtensionsSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    // The two events carry different payloads, so each goes through its own dispatcher, and
    // TearDown has to leave both.
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ENTITY_DROP_TO_CELL);
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_GRID_POSITION_GAME_ENTITY);
    UpdateExtensions();
}

void ExtensionsSystem::TearDown()
{
    EventDispatcherService<std::string>::Unsubscribe(this);
    EventDispatcherService<GameEntity>::Unsubscribe(this);
}

void ExtensionsSystem::UpdateExtensions()
{
    if (!playerData)
        return;

    using namespace GameMatcher;
    ShipExtensionComponent sum;
    for (GameEntity extension : Entities(AllOf(ShipExtension, Grid, ObjectIdentity))) {
        // An extension lying on another type of cell adds nothing.
        const GameEntity cell = extension.grid().pivot;
        if (!cell.hasCell() || cell.typeId() != Constants::TILE_EXTENSION_ID)
            continue;
        const ShipExtensionComponent& bonus = extension.shipExtension();
        sum.shipHpExtension += bonus.shipHpExtension;
        sum.shipSpeedExtension += bonus.shipSpeedExtension;
        sum.shipAccelerationExtension += bonus.shipAccelerationExtension;
    }
    // Assigned, not added: an extension taken off the ship drops out at the next count.
    playerData->shipHpExtension = sum.shipHpExtension;
    playerData->shipSpeedExtension = sum.shipSpeedExtension;
    playerData->shipAccelerationExtension = sum.shipAccelerationExtension;
    LogWrapper::DebugLog("[{0}] Update extensions - ship hp {1} - ship speed {2} - ship acceleration {3}",
                         "ExtensionsSystem", sum.shipHpExtension, sum.shipSpeedExtension,
                         sum.shipAccelerationExtension);
}

} // namespace saltmarrow
