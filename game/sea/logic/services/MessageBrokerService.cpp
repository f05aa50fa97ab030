/*
 * Files handlers by message type and then by subscriber, in order of arrival. Deliver walks a copy
 * of the type's table while Add, Remove and Drop change the original, so a handler may subscribe
 * or leave during a delivery. Copy and original share the lists, which is how a departure reaches
 * a delivery under way.
 */
#include "game/sea/logic/services/MessageBrokerService.h"

#include "engine/base/Lists.h"

namespace saltmarrow {

void MessageBrokerService::Deliver(TypeId type, const IMessage& message)
{
    const SubscriberTable subscribers = subscriptions[type];
    for (const auto& list : subscribers) {
        // Handlers may lengthen or shorten the list.
        for (std::size_t i = 0; i < list->handlers.size(); ++i) {
            if (const auto& call = list->handlers[i].call)
                call(message);
        }
    }
}

void MessageBrokerService::Add(TypeId type, Handler handler)
{
    SubscriberTable& table = subscriptions[type];
    // A later handler joins its subscriber's list, so subscribing A, then B, then A again delivers
    // to A, A, B.
    if (HandlerList* list = ListOf(table, handler.subscriber))
        list->handlers.push_back(std::move(handler));
    else
        table.push_back(std::make_shared<HandlerList>(HandlerList{handler.subscriber, {handler}}));
}

void MessageBrokerService::Remove(TypeId type, const Handler& handler)
{
    SubscriberTable& table = subscriptions[type];
    HandlerList* list = ListOf(table, handler.subscriber);
    // Handlers compare by method alone, so the subscriber's own list has to be found first.
    if (list && RemoveFirst(list->handlers, handler) && list->handlers.empty())
        Drop(table, handler.subscriber);
}

void MessageBrokerService::RemoveType(TypeId type)
{
    Drop(subscriptions[type], nullptr);
}

void MessageBrokerService::UnsubscribeAll(const void* subscriber)
{
    for (auto& [type, table] : subscriptions)
        Drop(table, subscriber);
}

MessageBrokerService::HandlerList* MessageBrokerService::ListOf(const SubscriberTable& table, const void* subscriber)
{
    const auto* found = FindIf(table, [&](const auto& list) { return list->subscriber == subscriber; });
    return found ? found->get() : nullptr;
}

void MessageBrokerService::Drop(SubscriberTable& table, const void* subscriber)
{
    for (const auto& list : table) {
        // Clearing comes before erasing: a delivery under way still holds the list, and stops
        // calling the subscriber once it is empty.
        if (!subscriber || list->subscriber == subscriber)
            list->handlers.clear();
    }
    std::erase_if(table, [](const auto& list) { return list->handlers.empty(); });
}

} // namespace saltmarrow
