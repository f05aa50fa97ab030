/*
 * Takes an object dropped at the end of a drag into a building's order list and walks that list
 * through its states up to the reward. Drag events set `dragged`; HandleDragEnd picks the building
 * and the entry, counts the object at once and starts a flight, and TryCompleteOrder runs when the
 * flight is over. From ORDER a filled list may pass through an arena wait, a timer that Execute
 * counts down and a wait for confirmation before it is COMPLETED. A refused drop becomes a text
 * for the drag system. Commands run along the way can remove the building or its list, so both are
 * tested again after them.
 */
#include "game/islands/orders/OrderListSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/EconomyData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/core/SceneAttachment.h"
#include "game/islands/grid/DragSystem.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/grid/MergeSystem.h"
#include "game/screens/ladder/ArenaKeys.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameServiceLocator.h"

namespace saltmarrow {

using namespace Constants;
using States = OrderListComponent::States;
using EntityEvents = EventDispatcherService<GameEntity>;

namespace {

// Longer than the flight of kDeliverySeconds, which is 0.3.
constexpr float kFlashSeconds = 0.5f;
// The footprint's mark for a stall's sale slot.
constexpr int kSaleSlotMark = 2;

bool IsReadyToLeaveOrderState(const OrderListComponent& list)
{
    // A full list that has not been paid for stays in ORDER. The level start uses the same test,
    // so both places agree on when a list may move on.
    return list.currentState == States::ORDER && list.hasPurchased && list.Filled();
}

// What the unlimited entries hold once their targets have been taken out.
CountList SurplusOf(const OrderListComponent& list)
{
    // Reads the amounts as they stand, so it must run after ConsumeAllOrders; before that it would
    // count the targets as surplus too.
    CountList surplus;
    for (const auto& order : list.orderList)
        if (Contains(list.data->storeUnlimited, order->id))
            surplus.emplace_back(order->id, order->amount);
    return surplus;
}

void PassOn(const CountList& surplus, GameEntity heir)
{
    // The reward need not have an order list of its own; the surplus is then dropped.
    if (!heir.hasOrderList())
        return;
    // A surplus of 3 becomes three calls with a value of 1, so each unit is offered by itself.
    for (const auto& [id, amount] : surplus)
        for (int passed = 0; passed < amount; ++passed)
            heir.orderList().AddOrder(id, 1);
}

std::string NameOf(GameEntity building)
{
    return Localization::Translate("GridObjects/" + building.objectId());
}

// "beams", "raw wood": an object id by its plural, a type id by its kind.
std::string ManyOf(const std::string& orderId)
{
    // The plural is tried before the kind, and the plain object name serves when neither text
    // exists.
    for (const char* category : {"Plurals/", "Kinds/"}) {
        if (auto text = Localization::TryTranslate(category + orderId))
            return *text;
    }
    return Localization::Translate("GridObjects/" + orderId);
}

// "beams", "beams and rope coils", "beams, rope coils and chains".
std::string ListOf(const std::vector<std::string>& things)
{
    // Nothing gives an empty text, and a single thing stands without the "and".
    if (things.size() < 2)
        return things.empty() ? "" : things.front();
    // Of three things the first two are joined by commas, and the last goes in as the second
    // argument of the "and" text.
    const std::vector<std::string> front(things.begin(), things.end() - 1);
    return FormatNumbered(Localization::Translate("General/ListAnd"), {Join(front, ", "), things.back()});
}

// Whether the cells touch, diagonals included.
bool AreNeighbours(GameEntity cell, const std::vector<GameEntity>& cells)
{
    // A cell at (4, 4) touches (5, 5) but not (6, 4). A cell also counts as its own neighbour,
    // since both differences are 0.
    const IntVector2 at = GridService::MapPositionOf(cell);
    return std::ranges::any_of(cells, [&](GameEntity other) {
        const IntVector2 there = GridService::MapPositionOf(other);
        return std::abs(there.x - at.x) <= 1 && std::abs(there.y - at.y) <= 1;
    });
}

bool IsDeck(GameEntity cell)
{
    return cell.hasCell() && (cell.typeId() == TILE_SHIP_ID || cell.typeId() == TILE_EXTENSION_ID);
}

} // namespace

void OrderListSystem::Awake()
{
    progressionData = dataProvider->GetProgressionData();
}

void OrderListSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    // Only these two events are subscribed, which is why Receive can treat whatever is not a start
    // as a cancel.
    EntityEvents::Subscribe(this, EVENT_ENTITY_START_DRAG);
    EntityEvents::Subscribe(this, EVENT_ENTITY_CANCEL_DRAG);
}

void OrderListSystem::TearDown()
{
    EntityEvents::Unsubscribe(this);
    dragged = {};
}

void OrderListSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    dragged = eventId == EVENT_ENTITY_START_DRAG ? entity : GameEntity();
}

void OrderListSystem::Execute()
{
    // The list is tested again for each building, because completing an earlier one runs commands
    // that may have taken it away.
    for (GameEntity building : Entities(GameMatcher::OrderList)) {
        if (!building.hasOrderList() || building.orderList().currentState != States::UNDER_COMPLETION)
            continue;
        OrderListComponent& list = building.orderList();
        // With 0.01 seconds left, a frame of 0.016 gives -0.006 and ends the wait; at exactly 0
        // the list waits one more frame.
        list.completionTime -= Time::EngineDelta();
        if (list.completionTime >= 0)
            continue;
        // The state must change before the call, since TryCompleteOrder does nothing for a list
        // that is UNDER_COMPLETION. A list that needs confirmation stays here until it is called
        // for.
        list.currentState = States::COMPLETE_READY;
        if (!list.data->requiresCompleteConfirmation)
            TryCompleteOrder(building);
    }
}

bool OrderListSystem::HandleDragEnd(Vec2 screenPos)
{
    // The drag is over whatever comes of it, so the object is forgotten before the first return.
    const GameEntity object = std::exchange(dragged, {});
    if (!object.hasObjectIdentity())
        return false;
    const GameEntity building = DropTarget(screenPos, object);
    const std::string orderId = building ? OrderThatTakes(object, building) : "";
    // Whoever sets the object down tells the player why nothing took it, unless a merge takes it first.
    if (orderId.empty()) {
        if (building)
            dragSystem->AnswerOnDrop(WhyRefused(object, building));
        else
            AnswerWhereToDrop(object, screenPos);
        return false;
    }

    // This drop is used up by the delivery, so both systems let go of it before the object is
    // counted and taken off the grid.
    mergeSystem->ForgetDrag();
    dragSystem->ForgetDrag();
    // Counted now and not on arrival, so a second drop during the flight already sees the new
    // amount. The state of the list moves on only when the flight ends.
    AddOrder(orderId, object.objectIdentity().level, building);
    SceneAttachment::AttachRoutine(Deliver(object, building));
    return true;
}

// What stands in front of the building, a crew member for instance, is not the building. The object itself, under the
// finger, is passed over.
GameEntity OrderListSystem::DropTarget(Vec2 screenPos, GameEntity object)
{
    const GameEntity target = GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(),
                                                              *gridService, false, object.viewObject());
    // A target that stands on no grid leaves the cell empty, and the next test relies on
    // IsOccupied being false for that.
    const GameEntity cell = target.hasGrid() ? target.grid().pivot : GameEntity();
    if (!gridService->IsOccupied(cell) || cell.cell().lockCell)
        return {};
    const GameEntity building = cell.cell().occupant;
    return building != object && building.hasOrderList() ? building : GameEntity();
}

std::string OrderListSystem::WhyRefused(GameEntity object, GameEntity building)
{
    const OrderListComponent& list = building.orderList();
    if (!list.data)
        return "";
    const OrderListData& data = *list.data;
    const std::string name = NameOf(building);
    // The first reason that applies is the one told, so the order of these tests matters: a
    // finished list says nothing, and a busy one speaks of its work before any lock.
    if (list.currentState == States::COMPLETED)
        return "";
    if (list.currentState != States::ORDER)
        return FormatNumbered(Localization::Translate("General/AtWork"), {name});
    if (!IsDiscoveryMet(data) || !IsMissionStepMet(data))
        return FormatNumbered(Localization::Translate("General/NotYet"), {name});
    if (IsLockedByLevel(data))
        return FormatNumbered(Localization::Translate("General/OpensAtLevel"),
                              {name, std::to_string(data.minShipLevel)});
    // With the state and the locks ruled out above, an entry that matches the object can only have
    // been refused by CanAddOrder.
    if (const auto same = list.GetOrder([&](const OrderListComponent::Order& each) {
            return each.id == object.objectId() || each.id == object.typeId();
        }))
        return FormatNumbered(Localization::Translate("General/HasEnough"), {name, ManyOf(same->id)});
    // No entry matches the object, so the answer lists those that still take something, and is
    // empty when none does.
    std::vector<std::string> wanted;
    for (const auto& order : list.orderList) {
        if (list.CanAddOrder(order->id))
            wanted.push_back(ManyOf(order->id));
    }
    return wanted.empty() ? "" : FormatNumbered(Localization::Translate("General/Wants"), {name, ListOf(wanted)});
}

void OrderListSystem::AnswerWhereToDrop(GameEntity object, Vec2 screenPos)
{
    // What the finger is over may stand out beyond its cells, over the water or over other cells.
    const GameEntity under = GameUtils::GetInputTargetOnGrid(screenPos, *sceneSystem, cameraService->activeCamera(),
                                                             *gridService, false, object.viewObject());
    const GameEntity cell = LandingCell(screenPos);
    const bool isHeldStill = under.hasGrid() && under != object && GridService::StandsOnLockedCell(under);
    // Either sign of a lock is enough: the thing seen under the finger, or the cell where the
    // object would come down.
    if (isHeldStill || (cell.hasCell() && cell.cell().lockCell)) {
        dragSystem->AnswerOnDrop(WhereTheLessonWantsIt(object));
    } else if (IsSaleStallFor(under, object)) {
        // The drop may push it onto the mat after all.
        dragSystem->AnswerOnDrop(Localization::Translate("General/OnTheCoinMat"), [](GameEntity dropped) {
            return dropped.hasGrid() && dropped.grid().pivot.typeId() == TILE_SHOP_ID;
        });
    } else {
        dragSystem->AnswerOnDrop(WhereToDrop(object, cell));
    }
}

std::string OrderListSystem::WhereToDrop(GameEntity object, GameEntity cell)
{
    // Speaks only for a drop onto a free cell or onto the object's own place.
    if (!cell.hasCell() || (gridService->IsOccupied(cell) && cell.cell().occupant != object))
        return "";
    for (GameEntity building : Entities(GameMatcher::OrderList)) {
        // The data must be tested ahead of OrderThatTakes, which dereferences it.
        if (building == object || !building.hasGrid() || !building.orderList().data ||
            OrderThatTakes(object, building).empty())
            continue;
        // The deck is the ship's, but only its cabin takes deliveries. A thing brought onto the deck was meant for the
        // ship; one moved from a place on the deck to another is being stowed, unless it is put down by the cabin.
        const bool isNear = AreNeighbours(cell, building.grid().cells);
        // A thing from the shore gets the cabin answer on any deck cell, however far from the
        // cabin. A thing already on the deck gets it only beside the ship's own cells.
        if (building.typeId() == OBJECT_TYPE_SHIP && IsDeck(cell)) {
            const bool isStowed = object.hasGrid() && IsDeck(object.grid().pivot);
            if (!isStowed || isNear)
                return Localization::Translate("General/DropOnCabin");
            // Goes on to the next building, as another one near the cell may still want the
            // object.
            continue;
        }
        if (isNear)
            return FormatNumbered(Localization::Translate("General/DropOn"), {NameOf(building)});
    }
    return "";
}

// Where a drop comes down: the cell under the finger, or off the grid the nearest one, as the drag sets it down.
GameEntity OrderListSystem::LandingCell(Vec2 screenPos) const
{
    const Handle<Camera> camera = cameraService->activeCamera();
    const GameEntity cell = GameUtils::GetInputCellOnGrid(screenPos, camera, *gridService);
    return cell ? cell : gridService->GetClosestCell(GameUtils::GetPlaneTouchPos(screenPos, camera));
}

// A thing that can be sold, dropped on a stall rather than on its mat.
bool OrderListSystem::IsSaleStallFor(GameEntity building, GameEntity object) const
{
    if (!building.hasGrid() || !building.grid().pivot || building == object)
        return false;
    // An object without this record, or with a price of 0, cannot be sold and gets no stall
    // answer.
    const auto data = database->Get<GridObjectDataExtension>(object.objectId());
    const auto slots = gridService->GetAllCells(building.grid().pivot, building.grid().footprint, kSaleSlotMark);
    // A footprint cell may come back empty, so each slot is tested before its type is read.
    return data && data->softCurrencyPrice > 0 &&
           std::ranges::any_of(slots, [](GameEntity slot) { return slot && slot.typeId() == TILE_SHOP_ID; });
}

// While a lesson holds the rest of the island still, what is set down elsewhere flies back: the answer names the
// building the lesson has left open for it, such as the ruined sawmill for the log.
std::string OrderListSystem::WhereTheLessonWantsIt(GameEntity object)
{
    // Unlike WhereToDrop this ignores distance: the first building off the locked cells that would
    // take the object is named.
    for (GameEntity building : Entities(GameMatcher::OrderList)) {
        if (building != object && building.hasGrid() && building.orderList().data &&
            !GridService::StandsOnLockedCell(building) && !OrderThatTakes(object, building).empty())
            return FormatNumbered(Localization::Translate("General/DropOn"), {NameOf(building)});
    }
    return "";
}

std::string OrderListSystem::OrderThatTakes(GameEntity object, GameEntity orderEntity)
{
    const OrderListComponent& list = orderEntity.orderList();
    const OrderListData& data = *list.data;
    // The exemption may name the object or its type. It lifts the level lock alone; discovery and
    // mission step still hold.
    const bool ignoresLevel =
        Contains(data.ignoreOrderShipLevel, object.objectId()) || Contains(data.ignoreOrderShipLevel, object.typeId());
    // COMPLETED is the only state refused here. In the others CanAddOrder decides, so an entry
    // that can still grow may take objects while the timer runs.
    if (list.currentState == States::COMPLETED || !IsDiscoveryMet(data) || !IsMissionStepMet(data) ||
        (IsLockedByLevel(data) && !ignoresLevel))
        return {};

    const auto order = list.GetOrder([&](const OrderListComponent::Order& each) {
        return (each.id == object.objectId() || each.id == object.typeId()) && list.CanAddOrder(each.id);
    });
    // The id of the entry, which may be the object's type and not its own id; AddOrder needs it in
    // this form.
    return order ? order->id : "";
}

bool OrderListSystem::IsDiscoveryMet(const OrderListData& data)
{
    // An empty id means there is no such condition.
    return data.prerequisiteDiscovery.empty() || dataProvider->HasDiscovered(data.prerequisiteDiscovery);
}

bool OrderListSystem::IsMissionStepMet(const OrderListData& data)
{
    const std::string& step = data.prerequisiteMissionStepCompletion;
    return step.empty() || dataProvider->HasCompletedMissionStep(step);
}

bool OrderListSystem::IsLockedByLevel(const OrderListData& data)
{
    // A minimum of 5 locks a player at level 4 and opens at 5.
    return dataProvider->GetProgressionData()->pirateLevel < data.minShipLevel;
}

void OrderListSystem::AddOrder(const std::string& orderId, int level, GameEntity orderEntity)
{
    // An entry counts order value, not objects, so the level is converted first. The tracker hears
    // only of what the list accepted.
    const int value = GameUtils::Level2OrderValue(level);
    if (orderEntity.orderList().AddOrder(orderId, value))
        AnalyticTracker::FillOrder(orderId, value, orderEntity.objectId());
}

void OrderListSystem::FlyInto(GameEntity object, GameEntity orderEntity)
{
    // Frees the cells at once, while the view is still flying. The object is already counted, so
    // it must not be dragged again, nor saved with the level and come back as a second one.
    gridService->DeAttach(object);
    object.SetDraggable(false);
    object.SetPersistLevelObject(false);
    GameUtils::Flash2D(object, kFlashSeconds);
    object.TweenToPosition(orderEntity.HUDPivot(), kDeliverySeconds, Ease::InBack);
}

Routine OrderListSystem::Deliver(GameEntity object, GameEntity orderEntity)
{
    FlyInto(object, orderEntity);
    // As long as the flight, so the list moves on when the object arrives. The building's cell is
    // read only afterwards; with an empty one the object is still removed.
    co_await WaitSeconds{kDeliverySeconds};
    // The building may have been moved or destroyed, or the level left.
    TryCompleteOrder(object, orderEntity.hasGrid() ? orderEntity.grid().pivot : GameEntity(), 0);
}

void OrderListSystem::TryCompleteOrder(GameEntity object, GameEntity cell, float delay)
{
    if (gridService->IsOccupied(cell))
        TryCompleteOrder(cell.cell().occupant);
    // Tested only after the list has moved on, as the object may have gone during the wait or
    // through a command.
    if (!object)
        return;
    // Sent before the removal begins, so listeners still get a living object.
    EntityEvents::Dispatch(EVENT_ENTITY_ORDER_USE, object);
    SceneAttachment::AttachRoutine(Remove(object, cell, delay));
}

Routine OrderListSystem::Remove(GameEntity object, GameEntity cell, float delay)
{
    co_await WaitSeconds{delay};
    commandSystem->DestroyAfter(object, [&] {
        if (object.hasCommand())
            commandSystem->Execute({}, object.command().onDestroyCommand, cell, object);
    });
}

void OrderListSystem::TryCompleteOrder(GameEntity orderEntity)
{
    // Leftovers go out first. Spawning them runs commands, hence the second test before the list
    // is referenced.
    if (orderEntity.hasOrderList())
        SpawnLeftovers(orderEntity);
    if (!orderEntity.hasOrderList())
        return;

    OrderListComponent& list = orderEntity.orderList();
    const OrderListData& data = *list.data;
    const std::string& arena = data.requiresArenaCompletion;
    // A list that names no arena counts as won.
    const bool isArenaWon = arena.empty() || database->Get<bool>(ArenaKeys::Completed(arena));

    // Until it is paid for, a list only runs its update command, even when it is full.
    if (!list.hasPurchased) {
        commandSystem->Execute({}, data.onOrderUpdateCommand, orderEntity.position(), orderEntity);
    } else if (IsReadyToLeaveOrderState(list)) {
        // Runs once for each filling, because both branches below take the list out of ORDER.
        commandSystem->Execute({}, data.onOrderFilledCommand, orderEntity.HUDPivot(), orderEntity);
        if (isArenaWon)
            UpdateCompletionState(orderEntity);
        else
            list.currentState = States::REQUIRES_ARENA_COMPLETION;
    } else if (list.currentState == States::REQUIRES_ARENA_COMPLETION && isArenaWon) {
        UpdateCompletionState(orderEntity);
    } else if (list.currentState == States::COMPLETE_READY) {
        // Tried again on each call, so a list held back for lack of room completes once there is
        // some. A list under its timer matches no branch and is left to Execute.
        CompleteIfThereIsRoom(orderEntity);
    }
}

// One object comes back for each entry; what the leftover holds beyond its value is lost.
void OrderListSystem::SpawnLeftovers(GameEntity orderEntity)
{
    // Loops over a copy, since a spawn command may change the list meanwhile.
    for (const auto& order : std::vector(orderEntity.orderList().orderList)) {
        // Cleared before the spawn, so that a nested call cannot give the same leftover twice.
        const int leftover = std::exchange(order->leftoverAmount, 0);
        if (leftover > 0 && orderEntity)
            commandSystem->Execute({}, SpawnOnGridRecord(dataProvider->GetObjectIdWithOrderValue(order->id, leftover)),
                                   orderEntity.position(), orderEntity.grid().pivot, GameEntity());
    }
}

void OrderListSystem::UpdateCompletionState(GameEntity orderEntity)
{
    if (!orderEntity.hasOrderList())
        return;
    OrderListComponent& list = orderEntity.orderList();
    // The timer goes before the confirmation: a list with both counts down first, and Execute then
    // leaves it COMPLETE_READY.
    if (list.data->completionTime > 0)
        list.currentState = States::UNDER_COMPLETION;
    else if (list.data->requiresCompleteConfirmation)
        list.currentState = States::COMPLETE_READY;
    else
        CompleteIfThereIsRoom(orderEntity);
}

// Without room for the reward the list waits for the player's confirmation.
void OrderListSystem::CompleteIfThereIsRoom(GameEntity orderEntity)
{
    OrderListComponent& list = orderEntity.orderList();
    const bool hasRoom = HasEnoughSpaceForCompletion(*list.data);
    // Set before CompleteOrder, which may put a repeating list back to ORDER; setting it
    // afterwards would undo that.
    list.currentState = hasRoom ? States::COMPLETED : States::COMPLETE_READY;
    if (hasRoom)
        CompleteOrder(orderEntity, *list.data);
}

bool OrderListSystem::HasEnoughSpaceForCompletion(const OrderListData& data)
{
    const auto reward = database->Get<CommandData>(data.onOrderCompleteCommand);
    // Only a reward that spawns on the grid and leaves its trigger standing needs free cells.
    if (!reward || reward->destroyTrigger || reward->type != COMMAND_SPAWN_ON_GRID)
        return true;
    const auto object = database->Get<GridObjectData>(reward->output);
    return !object || gridService->HasFreeSpace(object->positionOnTypeCells, object->footprintData);
}

void OrderListSystem::CompleteOrder(GameEntity orderEntity, const OrderListData& data)
{
    // Good until the end of the frame, whatever becomes of the building.
    OrderListComponent& list = orderEntity.orderList();
    // Copied, as the reward command may remove the building.
    const Vec3 position = orderEntity.position();
    // Comes before the reward command, while the building's identity can still be read.
    GrantProgress(orderEntity, data);
    list.ConsumeAllOrders();

    // An unlimited entry with a target of 10 that held 13 has 3 left here, and these go to
    // whatever the reward spawns.
    const CountList surplus = SurplusOf(list);
    commandSystem->Execute([&](const CommandCallback& result) { PassOn(surplus, result.spawned); },
                           data.onOrderCompleteCommand, position, orderEntity);
    if (!orderEntity.hasOrderList())
        return;

    // The command may have given the building a new list.
    if (OrderListComponent& after = orderEntity.orderList(); data.resetWhenCompleted) {
        // A list that costs something must be paid for again in each round; a free one starts as
        // paid.
        after.hasPurchased = data.scCost == 0;
        after.currentState = States::ORDER;
        after.completionTime = data.completionTime;
    }
    if (data.dontPersistWhenComplete)
        orderEntity.SetPersistLevelObject(false);
    objectSelectorHUD->ShowIdleHUDForEntity(orderEntity);
}

void OrderListSystem::GrantProgress(GameEntity orderEntity, const OrderListData& data)
{
    const ObjectIdentityComponent identity = orderEntity.objectIdentity();
    const Vec3 position = orderEntity.position();
    if (data.rewardXp > 0) {
        const Vec3 onScreen = cameraService->activeCamera()->WorldToScreenPoint(orderEntity.HUDPivot());
        serviceLocator->CommandService().ExecuteCommand(AddPirateXpCommand(data.rewardXp, onScreen));
    }
    AnalyticTracker::CompleteOrder(identity.objectId);
    // One completion is reported twice, by object and by type, so a mission may ask for either.
    starMissionSystem->TryUpdateStarMission(SM_COMPLETE_ORDER_OBJECT, 1, identity.objectId, position);
    starMissionSystem->TryUpdateStarMission(SM_COMPLETE_ORDER_TYPE, 1, identity.typeId, position);
}

void OrderListArenaStateUpdaterSystem::Initialize()
{
    for (GameEntity building : Entities(GameMatcher::AllOf(GameMatcher::ObjectIdentity, GameMatcher::OrderList))) {
        if (!building.hasOrderList())
            continue;
        const OrderListComponent& list = building.orderList();
        // Deliveries are counted before the flight, so a paid and filled list still in ORDER lost
        // its last step when the level was left. A list without entries had no delivery to lose.
        const bool wasCutShort = !list.orderList.empty() && IsReadyToLeaveOrderState(list);
        // Lists waiting for an arena are all tried; TryCompleteOrder leaves those without a
        // victory as they are.
        if (wasCutShort || list.currentState == States::REQUIRES_ARENA_COMPLETION)
            orderListSystem->TryCompleteOrder(building);
    }
}

} // namespace saltmarrow
