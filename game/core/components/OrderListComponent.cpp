/*
 * Tracks deliveries against targets. FromData builds the entries from a design row, and that row
 * stays in use afterwards to tell object orders, type orders and unlimited ids apart, so it must
 * outlast the setup. Work on an id goes through GetOrder, which hands out the list's own entry: a
 * change made through that pointer changes the list.
 */
#include "game/core/components/OrderListComponent.h"

#include "engine/base/Lists.h"
#include "game/core/design/EconomyData.h"

#include <algorithm>

namespace saltmarrow {

namespace {

bool HasKey(const CountList& list, std::string_view id)
{
    return std::ranges::any_of(list, [&](auto& pair) { return pair.first == id; });
}

// The part of a delivery that counts, from 0 to the target: 7 of 5 counts as 5.
int CountedAmount(const OrderListComponent::Order& order)
{
    return std::max(0, std::min(order.amount, order.target));
}

} // namespace

// The row must not be null. One that costs no soft currency starts out as purchased.
OrderListComponent OrderListComponent::FromData(Ptr<const OrderListData> data)
{
    OrderListComponent list{.data = data, .completionTime = data->completionTime, .hasPurchased = data->scCost == 0};
    for (const CountList* orders : {&data->objectOrderList, &data->typeOrderList})
        for (const auto& [id, target] : *orders)
            list.orderList.push_back(MakePtr(Order{.id = id, .target = target}));
    return list;
}

bool OrderListComponent::IsObjectOrder(std::string_view id) const
{
    return HasKey(data->objectOrderList, id);
}

bool OrderListComponent::IsTypeOrder(std::string_view id) const
{
    return HasKey(data->typeOrderList, id);
}

bool OrderListComponent::IsValidOrder(std::string_view id) const
{
    return IsObjectOrder(id) || IsTypeOrder(id);
}

bool OrderListComponent::IsUnlimited(std::string_view id) const
{
    return Contains(data->storeUnlimited, id);
}

bool OrderListComponent::HasOrder(std::string_view id) const
{
    return bool(GetOrder(id));
}

Ptr<OrderListComponent::Order> OrderListComponent::GetOrder(std::string_view id) const
{
    return GetOrder([&](const Order& order) { return order.id == id; });
}

// The earliest match wins when several entries fit; null means none did.
Ptr<OrderListComponent::Order> OrderListComponent::GetOrder(const std::function<bool(const Order&)>& predicate) const
{
    for (const Ptr<Order>& order : orderList)
        if (predicate(*order))
            return order;
    return nullptr;
}

std::vector<Ptr<OrderListComponent::Order>>
OrderListComponent::GetOrders(const std::function<bool(const Order&)>& predicate) const
{
    std::vector<Ptr<Order>> orders;
    for (const Ptr<Order>& order : orderList)
        if (predicate(*order))
            orders.push_back(order);
    return orders;
}

bool OrderListComponent::HasFilledOrder(std::string_view id) const
{
    const Ptr<Order> order = GetOrder(id);
    return order && order->amount >= order->target;
}

// Looks for an entry that falls short, so an empty list is filled.
bool OrderListComponent::Filled() const
{
    return !GetOrder([](const Order& order) { return order.amount < order.target; });
}

bool OrderListComponent::CanAddOrder(std::string_view id) const
{
    return IsUnlimited(id) || !HasFilledOrder(id);
}

bool OrderListComponent::HasOrderAmount(std::string_view id, int amount) const
{
    const Ptr<Order> order = GetOrder(id);
    return order && order->amount >= amount;
}

int OrderListComponent::OrderAmount(std::string_view id) const
{
    const Ptr<Order> order = GetOrder(id);
    return order ? order->amount : 0;
}

// Surplus in one entry cannot make up for another: 20 of 10 and 5 of 10 count as 15 of 20, which
// is 0.75.
float OrderListComponent::GetFillPercentage() const
{
    float delivered = 0;
    float wanted = 0;
    for (const Ptr<Order>& order : orderList) {
        delivered += float(CountedAmount(*order));
        wanted += float(order->target);
    }
    return wanted > 0 ? delivered / wanted : 1;
}

bool OrderListComponent::AddOrder(std::string_view id, int amount)
{
    const Ptr<Order> order = GetOrder(id);
    if (!order) {
        // An unknown id gets an entry with target 0, which counts as filled at once. The amount is
        // stored whole, without a clamp.
        orderList.push_back(MakePtr(Order{.id = std::string(id), .amount = amount}));
        return true;
    }
    // Tested before adding, so an entry just short of its target still accepts a delivery that
    // overshoots it.
    if (!CanAddOrder(id))
        return false;

    // An object order counts pieces and ignores the worth passed in.
    order->amount += IsObjectOrder(id) ? 1 : amount;
    if (IsUnlimited(id))
        return true;

    // With a target of 10, 8 delivered and 5 more arriving, the sum is 13: 3 go to the leftover
    // and the amount ends at 10.
    if (data->ignoreTypeOrdersLeftOvers || IsObjectOrder(id))
        order->leftoverAmount = 0;
    else
        order->leftoverAmount += std::max(0, order->amount - order->target);
    // Must follow the leftover step, since the clamp cuts off the surplus that step measures.
    order->amount = CountedAmount(*order);
    return true;
}

void OrderListComponent::SetOrder(std::string_view id, int amount)
{
    if (const Ptr<Order> order = GetOrder(id))
        order->amount = IsUnlimited(id) ? amount : std::min(amount, order->target);
}

// Stores both values as given, without a clamp, and does nothing for an unknown id.
void OrderListComponent::SetOrder(std::string_view id, int amount, int target)
{
    if (const Ptr<Order> order = GetOrder(id)) {
        order->amount = amount;
        order->target = target;
    }
}

void OrderListComponent::RemoveOrder(std::string_view id)
{
    // The id is copied because it may be the text of an entry that is about to go.
    std::erase_if(orderList, [id = std::string(id)](auto& order) { return order->id == id; });
}

// Raises amounts to their targets but never lowers one, so an unlimited entry keeps its surplus.
void OrderListComponent::ForceFillAllOders()
{
    for (const Ptr<Order>& order : orderList)
        order->amount = std::max(order->amount, order->target);
}

void OrderListComponent::ConsumeAllOrders()
{
    for (const Ptr<Order>& order : orderList)
        order->amount = std::max(0, order->amount - order->target);
}

} // namespace saltmarrow
