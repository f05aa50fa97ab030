/*
 * Copies the changing state of a grid object into its saved entry and back, and works out what its
 * timers did while the level was closed. Saving writes fields for the components the object has;
 * restoring fills an object that already exists and takes the elapsed seconds off its running
 * times. Timeouts that fell due meanwhile are not run here but counted in the timer's
 * repeatCommand. A negative remaining time in an entry stands for timeouts still to be run, so
 * saving and restoring must keep to the same form.
 */
#include "game/islands/levels/GridObjectState.h"

#include "game/core/components/Components.h"
#include "game/core/save/RuntimeLevelData.h"

namespace saltmarrow {

using States = OrderListComponent::States;

namespace {

// For an object without a container, however long the player stays away.
constexpr int kMaxRepeats = 100;

void SaveOrders(const OrderListComponent& list, RuntimeGridObjectData& entry)
{
    entry.orderList.emplace();
    for (const auto& order : list.orderList)
        entry.orderList->push_back({order->id, order->amount, order->target});
    entry.currentOrderState = list.currentState;
    entry.completionTime = list.completionTime;
    entry.hasPurchased = list.hasPurchased;
}

// Reads entry.orderList unchecked, so the caller must make sure that it holds a value.
void RestoreOrders(OrderListComponent& list, const RuntimeGridObjectData& entry, float elapsed)
{
    for (const RuntimeOrderData& order : *entry.orderList)
        list.SetOrder(order.id, order.amount);
    list.currentState = entry.currentOrderState;
    // An order that finished during the absence gets a negative time: 30 s left and 50 s away give
    // -20.
    if (list.currentState == States::UNDER_COMPLETION)
        list.completionTime = entry.completionTime - elapsed;
    list.hasPurchased = entry.hasPurchased;
}

// With maxTime 60, remainingTime 20 and 150 s elapsed, two whole periods fit and 30 s are left
// over. These take remainingTime to -10, which is one more timeout, so repeatCommand ends at 3 and
// remainingTime at 50. That matches timeouts at 20, 80 and 140 s.
void CatchUp(TimedCommandComponent& timer, float elapsed, int maxRepeats)
{
    // Guards the division below.
    if (timer.maxTime <= 0)
        return;
    const int periods = TruncToInt(elapsed / timer.maxTime);
    timer.repeatCommand = Clamp(periods, 0, maxRepeats);
    timer.remainingTime -= Clamp(elapsed - timer.maxTime * periods, 0, timer.maxTime);
    if (timer.remainingTime < 0) {
        ++timer.repeatCommand;
        timer.remainingTime += timer.maxTime;
    }
}

void RestoreTimer(GameEntity object, const RuntimeGridObjectData& entry, float elapsed)
{
    TimedCommandComponent& timer = object.timedCommand();
    const ObjectContainerComponent* container = object.hasObjectContainer() ? &object.objectContainer() : nullptr;
    // Turns a negative saved time back into elapsed seconds. An entry of -130 with maxTime 60
    // starts from 0 with 130 s to catch up, which gives three repeats and 50 s left, as before the
    // save.
    const float overdue = std::max(-entry.remainingTime, 0.f);
    timer.remainingTime = entry.remainingTime + overdue;
    timer.enabled = entry.timedCommEnabled;
    if (timer.enabled)
        CatchUp(timer, elapsed + overdue,
                container ? container->containerStorage - container->currentAmount : kMaxRepeats);
    // For a container the fill level decides, whatever the entry says: a full one stops its timer.
    if (container)
        timer.enabled = !container->IsFull();
}

} // namespace

void SaveGridObjectState(GameEntity object, RuntimeGridObjectData& entry)
{
    entry.id = object.objectId();
    entry.uniqueId = object.uniqueId();
    entry.typeId = object.typeId();
    if (object.hasTimedCommand()) {
        const TimedCommandComponent& timer = object.timedCommand();
        entry.timedCommEnabled = timer.enabled;
        // Timeouts that a catch-up has made due run in the next frame; the save right after a load comes before it.
        entry.remainingTime = timer.remainingTime - timer.maxTime * timer.repeatCommand;
        entry.maxTime = timer.maxTime;
    }
    if (object.hasOrderList())
        SaveOrders(object.orderList(), entry);
    if (object.hasObjectContainer())
        entry.containedAmount = object.objectContainer().currentAmount;
    if (object.hasLootHolder()) {
        entry.lootId = object.lootHolder().triggerLootId;
        entry.remainingLoot = object.lootHolder().remainingLoot;
    }
    if (object.hasTrade()) {
        entry.isTradeInCooldown = object.trade().isCooldown;
        entry.tradeCooldown = object.trade().cooldown;
    }
}

void RestoreGridObjectState(GameEntity object, const RuntimeGridObjectData& entry, float elapsed)
{
    object.SetUniqueId(entry.uniqueId);
    if (object.hasOrderList() && entry.orderList)
        RestoreOrders(object.orderList(), entry, elapsed);
    // Has to come before RestoreTimer, which takes the free room from currentAmount.
    if (object.hasObjectContainer())
        object.objectContainer().currentAmount = std::max(entry.containedAmount, 0);
    if (object.hasTimedCommand())
        RestoreTimer(object, entry, elapsed);
    if (entry.remainingLoot) {
        if (!object.hasLootHolder())
            object.AddLootHolder({.triggerLootId = entry.lootId});
        object.lootHolder().remainingLoot = *entry.remainingLoot;
    }
    if (object.hasTrade()) {
        object.trade().isCooldown = entry.isTradeInCooldown;
        object.trade().cooldown = entry.tradeCooldown - (entry.isTradeInCooldown ? elapsed : 0);
    }
}

bool HasTimerRunOut(const RuntimeGridObjectData& entry, float elapsed)
{
    // A negative remainingTime, from timeouts still to be run, counts as run out even when no time
    // has passed.
    if (entry.timedCommEnabled && (elapsed >= entry.maxTime || elapsed > entry.remainingTime))
        return true;
    return entry.currentOrderState == States::UNDER_COMPLETION && elapsed > entry.completionTime;
}

} // namespace saltmarrow
