#pragma once

#include "game/core/Ptr.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

struct OrderListData;

// What a building asks for, how much of it has been delivered, and how far its completion has come.
struct OrderListComponent {
    struct Order {
        std::string id; // an object id or a type id
        int amount = 0;
        int leftoverAmount = 0; // delivered beyond the target of a type order, waiting to be given back
        int target = 0;
    };

    enum class States { ORDER, UNDER_COMPLETION, REQUIRES_ARENA_COMPLETION, COMPLETE_READY, COMPLETED };

    Ptr<const OrderListData> data;
    std::vector<Ptr<Order>> orderList;
    float completionTime = 0;
    States currentState = States::ORDER;
    bool hasPurchased = false;

    // A list with nothing delivered: the row's object orders, then its type orders.
    static OrderListComponent FromData(Ptr<const OrderListData> data);

    bool IsObjectOrder(std::string_view id) const;
    bool IsTypeOrder(std::string_view id) const;
    bool IsValidOrder(std::string_view id) const;

    bool HasOrder(std::string_view id) const;
    Ptr<Order> GetOrder(std::string_view id) const;
    Ptr<Order> GetOrder(const std::function<bool(const Order&)>& predicate) const;
    std::vector<Ptr<Order>> GetOrders(const std::function<bool(const Order&)>& predicate) const;

    bool HasFilledOrder(std::string_view id) const;
    bool Filled() const;
    // Also true for an id without an entry.
    bool CanAddOrder(std::string_view id) const;
    bool HasOrderAmount(std::string_view id, int amount) const;
    int OrderAmount(std::string_view id) const;
    // From 0 to 1; a list that asks for nothing is full.
    float GetFillPercentage() const;

    // Delivers one object worth `amount`. False when the entry takes no more.
    bool AddOrder(std::string_view id, int amount);
    // Clamps to the target, unless the entry stores without limit.
    void SetOrder(std::string_view id, int amount);
    void SetOrder(std::string_view id, int amount, int target);
    void RemoveOrder(std::string_view id);
    void ForceFillAllOders();
    // Takes each entry's target out of it; only an unlimited entry has something left.
    void ConsumeAllOrders();

private:
    bool IsUnlimited(std::string_view id) const;
};

} // namespace saltmarrow
