/*
 * Runs a raid from its conditions to its clean-up. Steal takes items off the grid, lands a ship
 * and puts the theft on record with a second ship at sea; only then does BeginRaid create the
 * thief and turn the gestures off. The thief's states act from there, until CompleteThiefScene is
 * called and SailAway ends the scene. The optional raid is what the steps share: BeginRaid sets
 * it, both routines use it across their waits, and EndRaid clears it.
 */
#include "game/islands/thieves/ThiefInstatiationSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

using namespace Constants;

namespace {

constexpr int kLandingRow = 0;
constexpr float kHideoutDistance = 15; // from the island, at sea
constexpr float kArrivalFlashSeconds = 1;
constexpr float kGloatSeconds = 2;
constexpr float kVanishSeconds = 0.5f;

// EndRaid can hand in loot that CompleteThiefScene has destroyed already, so the test of each
// handle is needed.
void DestroyAll(const std::vector<GameEntity>& entities)
{
    for (GameEntity entity : entities) {
        if (entity)
            entity.Destroy();
    }
}

} // namespace

void ThiefInstatiationSystem::Awake()
{
    playerData = dataProvider->GetPlayerData();
    gameConfig = dataProvider->GetGameConfig();
    // Receive answers this event with StartThief, so it meets the same conditions as an entry
    // does.
    EventDispatcherService<std::string>::Subscribe(this, EVENT_UPDATE_SHIP);
}

void ThiefInstatiationSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    StartThief();
}

// Leaving in mid-raid does not undo it: the thief's ship is at sea already, with the loot.
void ThiefInstatiationSystem::TearDown()
{
    if (!raid)
        return;
    // Asked before EndRaid, which clears raid and the name of the state with it. The old state
    // comes back only if the screen is still in it; a state that has taken over since is left
    // alone.
    const bool isScreenBare = guiService->IsInState(raid->currentUIState);
    const std::string state = raid->currentUIState;
    EndRaid();
    if (isScreenBare)
        guiService->ChangeState(state, true);
}

bool ThiefInstatiationSystem::CanCreateThiefInstance()
{
    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetails(playerData->currentLevelId);
    // The level is tested for null before its fields are read. The key asked for first belongs to
    // the zone level in which LeaveShipAtSea will place the thief's ship.
    return database->HasKey(DB_KEY_RUNTIME_LEVEL_PREFIX + playerData->currentZoneLevelId) && level && level->isIsland &&
           !level->isTavern && level->id != CAMP_LEVEL_ID && IsCooldownOver() && !playerData->showNewZones &&
           !TutorialService::IsTutorialActive() && !HasUnopenedChest() &&
           !database->Get<bool>(DB_KEY_DID_COMPLETE_ARENA);
}

bool ThiefInstatiationSystem::IsCooldownOver() const
{
    return playerData->thiefSystemCooldown < kFloatEpsilon;
}

bool ThiefInstatiationSystem::HasUnopenedChest() const
{
    return sceneSystem->GetEntityWithTypeId(OBJECT_TYPE_LOCKED_THIEF_CHEST).isEnabled();
}

void ThiefInstatiationSystem::StartThief()
{
    if (CanCreateThiefInstance()) {
        if (const Ptr<const ThiefData> thiefData = dataProvider->GetRandomThiefData())
            Steal(thiefData);
    } else if (IsCooldownOver() && HasUnopenedChest()) {
        // A chest that still waits to be opened puts the next raid off. The cooldown is over at
        // this point, so adding sets it to about two hours, and further calls do not add more
        // until that has run down.
        playerData->thiefSystemCooldown += TWO_HOURS_IN_SECONDS;
    }
}

void ThiefInstatiationSystem::Steal(Ptr<const ThiefData> thiefData)
{
    // A raid that is under way yields an empty list, so a second one stops here, just as on an
    // island with nothing to take.
    const std::vector<GameEntity> loot = raid ? std::vector<GameEntity>() : ChooseLoot(*thiefData);
    if (loot.empty())
        return;
    LogWrapper::DebugLog("[{0}] Starting thief with id {1}", "ThiefInstatiationSystem", thiefData->id);

    // The pivots are noted before DeAttach, because a failed landing needs them to put the items
    // back. The items leave the grid before the ship lands, which also frees any shore cells they
    // stood on.
    std::vector<GameEntity> pivots;
    for (GameEntity item : loot) {
        pivots.push_back(item.grid().pivot);
        gridService->DeAttach(item);
    }
    const GameEntity ship = LandShip(thiefData->gridShipId);
    // The ship has to stand before LeaveShipAtSea is tried, since that puts the theft on record: a
    // failed landing must not leave one behind.
    if (ship && LeaveShipAtSea(*thiefData, loot))
        return BeginRaid(thiefData, ship, loot);

    // No raid after all. Each item goes back to the pivot with its own index, so loot[2] returns
    // to pivots[2].
    DestroyAll({ship});
    for (int i = 0; i < Count(loot); ++i)
        gridService->SetDown(loot[i], pivots[i], false);
}

// What a crew member carries, or is on its way into an order, is not on the grid and cannot be taken.
std::vector<GameEntity> ThiefInstatiationSystem::ChooseLoot(const ThiefData& thiefData) const
{
    // An object already in the list is not added again. If stealItems named an id twice, the same
    // object could otherwise be drawn twice and go on record as two stolen items.
    std::vector<GameEntity> candidates;
    for (const std::string& objectId : thiefData.stealItems) {
        for (GameEntity object : sceneSystem->GetAllEntitiesWithObjectId(objectId)) {
            if (object.hasGrid() && object.grid().pivot && !Contains(candidates, object))
                candidates.push_back(object);
        }
    }

    std::vector<GameEntity> loot;
    // The thief makes do with less: with a stealAmount of 3 and two candidates, the loop ends at
    // two. Each pick leaves the candidates, so it cannot be drawn again.
    while (Count(loot) < thiefData.stealAmount && !candidates.empty()) {
        loot.push_back(Random::Pick(candidates));
        RemoveFirst(candidates, loot.back());
    }
    return loot;
}

// The ship only takes its place from a cell: it is off the grid again on return.
GameEntity ThiefInstatiationSystem::LandShip(const std::string& gridShipId)
{
    const GridService::Cells shore =
        gridService->GetAllCells([](GameEntity cell) { return cell.row() == kLandingRow; });
    if (shore.empty())
        return {};
    // Occupied cells are dropped from a copy, because the whole shore is still needed below: if no
    // cell is free, one is drawn from all of them.
    GridService::Cells free = shore;
    std::erase_if(free, [this](GameEntity cell) { return gridService->IsOccupied(cell); });
    const GameEntity cell = free.empty() ? Random::Pick(shore) : Random::Pick(free);

    // The occupant is lifted only while the ship is spawned. It is set down again after the ship
    // has left the grid, so the two never claim the cell together.
    const GameEntity occupant = cell.cell().occupant;
    if (occupant)
        gridService->Lift(occupant);
    CommandData record = SpawnOnGridRecord(gridShipId);
    record.animate = false;
    commandSystem->Execute({}, record, cell, GameEntity());

    // The new ship is looked up by its object id. If none is found, the empty handle makes Steal
    // undo the raid.
    const GameEntity ship = sceneSystem->GetEntityWithObjectId(gridShipId);
    if (ship) {
        GameUtils::SetSpriteSortingOrder(ship, GameUtils::GetBaseSortingOrder(ship) + SORTING_ORDER_GRID_OBJECTS);
        gridService->DeAttach(ship);
    }
    if (occupant)
        gridService->SetDown(occupant);
    return ship;
}

bool ThiefInstatiationSystem::LeaveShipAtSea(const ThiefData& thiefData, const std::vector<GameEntity>& loot)
{
    const Ptr<const LevelDetailsData> island = dataProvider->GetLevelDetails(playerData->currentIslandLevelId);
    const auto added = zoneLevelObjectsLoader->AddObjectInZone(thiefData.zoneShipId, playerData->currentZoneLevelId,
                                                               island ? island->zoneObjectId : "", kHideoutDistance);
    // Neither the theft nor the cooldown has been touched yet, so Steal has only the grid to
    // restore.
    if (!added.record)
        return false;

    // Object ids are kept instead of entities, which are destroyed with the raid. The chest is
    // later filled from this list, so two equal items have to appear as two ids.
    std::vector<std::string> stolenItems;
    for (GameEntity item : loot)
        stolenItems.push_back(item.objectId());
    // The same id goes to the ship's record and to the theft, which ties the two together.
    added.record->thiefUniqueId = Utils::GenerateUniqueId(*database);
    dataProvider->GetThievesSaveData()->AddThief(added.record->thiefUniqueId, thiefData.id, std::move(stolenItems));
    // Set as the theft is recorded, not when the scene ends, so leaving early does not bring the
    // next raid sooner.
    playerData->thiefSystemCooldown = gameConfig->thiefSystemCooldown.GetRange();
    return true;
}

void ThiefInstatiationSystem::BeginRaid(Ptr<const ThiefData> thiefData, GameEntity ship,
                                        const std::vector<GameEntity>& loot)
{
    for (GameEntity item : loot)
        hudService->RemoveHUD(item);
    // Has to be filled before ClosePanels runs, which writes the state to return to into it.
    raid = Raid{.thief = factoryEntity->CreateThief(thiefData, loot), .ship = ship, .loot = loot};
    GameUtils::Flash2D(ship, kArrivalFlashSeconds);
    GameUtils::Flash2D(raid->thief, kArrivalFlashSeconds);
    EnableGestures(false);
    Routines::Start(this, ClosePanels());
}

// A frame later, since a level that is being entered has yet to show its panels.
Routine ThiefInstatiationSystem::ClosePanels()
{
    co_await WaitSeconds{0};
    // Noted before the panels close, since SailAway and TearDown go back to the state by this
    // name.
    if (const GUIState* state = guiService->currentState())
        raid->currentUIState = state->state;
    guiService->CloseAllPanels(false);
}

void ThiefInstatiationSystem::CompleteThiefScene(GameEntity thief)
{
    // Turns away a call without a raid, one for another thief, and a repeated one. The exchange
    // comes last, so the flag is set only by a call that passed the first two tests.
    if (!raid || thief != raid->thief || std::exchange(raid->isLeaving, true))
        return;
    // Also what an early return has left lying: it is on record as stolen, and comes back in the chest.
    DestroyAll(raid->loot);
    Routines::Start(this, SailAway());
}

Routine ThiefInstatiationSystem::SailAway()
{
    co_await WaitSeconds{kGloatSeconds};
    for (GameEntity leaving : std::vector{raid->ship, raid->thief}) {
        if (leaving.hasView()) {
            leaving.TweenScale(leaving.localScale(), Vec3(0), kVanishSeconds, Ease::InBack);
            GameUtils::Flash2D(leaving, kVanishSeconds);
        }
    }

    // As long as the tween, so both have shrunk away before EndRaid destroys them: 2 + 0.5 = 2.5
    // seconds after the thief reported back.
    co_await WaitSeconds{kVanishSeconds};
    if (raid->thief.hasView()) {
        factoryEntity->CreateVFX("merge_fx", raid->thief.position());
        factoryEntity->CreateVFX("floating_thief_vfx", raid->thief.position());
    }
    // Copied out, because EndRaid clears raid.
    const std::string state = raid->currentUIState;
    EndRaid();
    guiService->ChangeState(state, true);
    TutorialService::Notify("thief_complete");
}

void ThiefInstatiationSystem::EndRaid()
{
    // Needs a raid to be set. Emptying it before anything is destroyed means that a late call to
    // CompleteThiefScene finds no raid and does nothing.
    const Raid ended = *std::exchange(raid, std::nullopt);
    Routines::StopAll(this);
    DestroyAll(ended.loot);
    DestroyAll({ended.ship, ended.thief});
    EnableGestures(true);
}

void ThiefInstatiationSystem::EnableGestures(bool enable)
{
    for (GestureService* gestures : gestureServices)
        gestures->EnableAll(enable);
}

} // namespace saltmarrow
