// FactoryEntity's recipes for what stands and walks on a grid.
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/framework/factory/EntityRecipe.h"
#include "game/islands/thieves/ThiefFSMProvider.h"

namespace saltmarrow {

using namespace EntityRecipe;

namespace {

// Zone objects fill the same component from their own rows. Fields that a grid row does not
// supply, such as onShipCollectCommand, keep their defaults here.
CommandComponent CommandsOf(const GridObjectDataExtension& data)
{
    return {.onDiscoverCommand = data.onDiscoverCommand,
            .onSpawnCommand = data.onSpawnCommand,
            .onTapCommand = data.onTapCommand,
            .onDoubleTapCommand = data.onDoubleTapCommand,
            .onDestroyCommand = data.onDestroyCommand,
            .onTimeoutCommand = data.onTimeoutCommand,
            .onLevelLoadCommand = data.onLevelLoadCommand,
            .onHarvestCommand = data.onHarvestCommand,
            .onPremiumUnlockCommand = data.onPremiumUnlockCommand};
}

// Gives the state its entity, which has to happen before OnEnter. Entering is left to the caller,
// because crew and thieves do it at different points. The provider must know the state id.
Ptr<IFSM> FirstState(FSMProvider& provider, int stateId, GameEntity entity)
{
    const Ptr<IFSM> state = provider.GetState(stateId);
    state->entity = entity;
    return state;
}

} // namespace

GameEntity FactoryEntity::CreateGridObject(const GridObjectData& data, bool includeView)
{
    const GameEntity entity = CreateObject(data);
    const UnfinishedEntity unfinished(entity);
    GridComponent& grid = entity.AddGrid({.canSwap = data.canSwap, .positionOnTypeCells = data.positionOnTypeCells});
    // A row without a footprint keeps the component's default one.
    if (!data.footprintData.empty())
        grid.footprint.data = data.footprintData;
    if (includeView) {
        AddPooledView(entity);
        // Listeners get the entity early: identity, resource, grid and view are there, but level,
        // commands, production and roles follow only after this returns. Code that needs those
        // belongs on EVENT_GAME_GRID_ENTITY_CREATION.
        Announce(Constants::EVENT_GRID_ENTITY_CREATION, entity);
    }
    return entity;
}

GameEntity FactoryEntity::CreateBlankGridObject(const std::string& objectId, bool includeView)
{
    const Ptr<const GridObjectDataExtension> data = Require<GridObjectDataExtension>(objectId);
    const GameEntity entity = CreateGridObject(*data, includeView);
    // The guard inside CreateGridObject ended with that call, so the steps below need their own. A
    // missing order list, for one, throws from AddProduction.
    const UnfinishedEntity unfinished(entity);
    // CreateObject was called without a level, so a row of level 3 shows 0 during the first
    // announcement and 3 from here on.
    entity.objectIdentity().level = data->level;
    entity.SetDraggable(data->canDrag);
    AddProduction(entity, *data);
    AddShipFittings(entity, *data);
    entity.AddCommand(CommandsOf(*data));
    AddRoles(entity, *data);
    return entity;
}

void FactoryEntity::AddProduction(GameEntity entity, const GridObjectDataExtension& data)
{
    // An order list that is named but missing is an error, whereas an object without trade data
    // simply does not trade.
    if (!data.orderListId.empty())
        entity.AddOrderList(OrderListComponent::FromData(Require<OrderListData>(data.orderListId)));
    if (const Ptr<const TradeData> trade = dataProvider->GetTradeDataForObject(data.objectId))
        entity.AddTrade({.tradeId = trade->tradeId, .cooldown = trade->cooldown});
    // The timer exists only to run the timeout command. With disableTimeoutOnAwake it is added
    // switched off, and waits for other code to enable it.
    if (!data.onTimeoutCommand.empty())
        AddTimer(entity, data.timeout, !data.disableTimeoutOnAwake);
    // Both amounts start at the same number: a row with a storage of 5 gives 5 and 5.
    if (!data.containObject.empty())
        entity.AddObjectContainer({data.containerStorage, data.containerStorage, data.containObject});
}

void FactoryEntity::AddShipFittings(GameEntity entity, const GridObjectDataExtension& data)
{
    if (const Ptr<const WeaponStatsData> stats = dataProvider->GetWeaponStatsData(data.objectId))
        entity.AddGridWeapon({stats});
    // Zero or less adds no component, so its mere presence means that there is something to
    // regenerate.
    if (data.hpPerSecond > 0)
        entity.AddHpRegeneration({data.hpPerSecond});
    // Acceleration alone makes no extension.
    if (data.shipHpExtension > 0 || data.shipSpeedExtension > 0)
        entity.AddShipExtension({data.shipHpExtension, data.shipSpeedExtension, data.shipAccelerationExtension});
}

void FactoryEntity::AddRoles(GameEntity entity, const GridObjectDataExtension& data)
{
    entity.SetMinimapNavigator(IsMinimapNavigator(data.typeId));
    if (const Ptr<const ExpeditionData> expedition = dataProvider->GetExpeditionDataForGridObject(data.objectId))
        entity.AddExpeditionBuilding({expedition});
    entity.SetPersistLevelObject(data.persistInLevel);
    entity.SetSideMission(dataProvider->IsGridObjectSideMission(data.objectId));
    if (const Ptr<const CloudData> cloud = dataProvider->GetCloudData(data.objectId))
        entity.AddCloud({cloud});
}

// Asks for the view, because the rigidbody and the colliders are taken from it. Two events are
// raised on the way, and the one at the end finds the body, HUD data and colliders in place.
GameEntity FactoryEntity::CreateGridObjectExtension(const std::string& objectId)
{
    const GameEntity entity = CreateBlankGridObject(objectId, true);
    AddRigidbody(entity);
    AddHUDData(entity);
    AddColliders<Collider>(entity);
    const UnfinishedEntity unfinished(entity);
    Announce(Constants::EVENT_GAME_GRID_ENTITY_CREATION, entity);
    return entity;
}

GameEntity FactoryEntity::CreateCell(int row, int column, const std::string& objectId, GameEntity occupant)
{
    const GameEntity cell = CreateObject(*Require<ObjectData>(objectId));
    const UnfinishedEntity unfinished(cell);
    // The cell starts dirty, and its TILED pair starts equal to its own: row 2, column 3 is stored
    // in both.
    cell.AddCell({.row = row,
                  .column = column,
                  .occupant = occupant,
                  .isDirty = true,
                  .TILED_row = row,
                  .TILED_column = column});
    AddPooledView(cell);
    Announce(Constants::EVENT_CELL_ENTITY_CREATION, cell);
    return cell;
}

// The highlight gets no identity, so its clean-up sends no onDestroy notice and searches no
// spawner.
GameEntity FactoryEntity::CreateHighlight(const std::string& templateKey)
{
    const GameEntity highlight = CreateWithView(templateKey);
    highlight.view().HUDPivot = highlight.viewObject();
    highlight.SetHighlight(true);
    return highlight;
}

GameEntity FactoryEntity::CreateCrewMember(const std::string& objectId, std::int64_t uniqueId)
{
    const Ptr<const CrewMemberData> data = Require<CrewMemberData>(objectId);
    const GameEntity member = CreateObject(*data, 0, uniqueId);
    const UnfinishedEntity unfinished(member);
    AddPooledView(member);
    // The id is read back from the entity, since the parameter may still be -1 while the identity
    // holds the drawn one.
    member.AddCrewMember(
        {.data = data, .crewMemberDetails = dataProvider->GetCrewMemberDetails(objectId, member.uniqueId())});

    const Ptr<IFSM> state = FirstState(*crewFsmProvider, static_cast<int>(data->startState), member);
    // The first state is entered before the FSM component exists, so its OnEnter may use the view
    // and the crew data but not the FSM. It must also accept a null argument.
    state->OnEnter(nullptr);
    member.AddFSM({state, CrewFSMProvider::CrewFSMTransitions()});

    AddHUDData(member);
    Announce(Constants::EVENT_CREW_ENTITY_CREATION, member);
    return member;
}

GameEntity FactoryEntity::CreateThief(Ptr<const ThiefData> thiefData, std::vector<GameEntity> stealItems)
{
    // The thief's id serves as both object id and type id.
    const GameEntity thief = CreateObject({thiefData->id, thiefData->id, thiefData->prefab});
    const UnfinishedEntity unfinished(thief);
    AddPooledView(thief);
    thief.AddThief({.thiefData = thiefData, .stealItems = std::move(stealItems)});

    const Ptr<IFSM> state = FirstState(*thiefFSMProvider, 0, thief);
    // Unlike for crew, the FSM is added before the state is entered, so a thief's OnEnter can
    // already find it.
    thief.AddFSM({state, ThiefFSMProvider::ThiefFSMTransitions()});
    state->OnEnter(nullptr);

    Announce(Constants::EVENT_THIEF_ENTITY_CREATION, thief);
    return thief;
}

} // namespace saltmarrow
