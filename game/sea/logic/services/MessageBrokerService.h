// Typed publish and subscribe between the logic layer and the views.
//
//     broker.Subscribe(this, &HintsHud::OnHintsTutorialEvent);
//     broker.Publish(HintsTutorialEvent{.IsEnabled = true});
#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/TypeId.h"

#include <array>
#include <bit>
#include <concepts>
#include <memory>
#include <unordered_map>
#include <vector>

namespace saltmarrow {

struct IMessage {};

// A handler is a method of its subscriber. One whose subscriber is `Tracked` is not called after that is destroyed.
class IMessageBrokerService {
public:
    virtual ~IMessageBrokerService() = default;

    // Reaches the subscribers there were when it began, oldest first. A handler's exception goes to the caller.
    template <std::derived_from<IMessage> T>
    void Publish(const T& message)
    {
        Deliver(TypeIdOf<T>(), message);
    }

    template <class T, class Subscriber>
    void Subscribe(Subscriber* subscriber, void (Subscriber::*handler)(const T&))
    {
        Add(TypeIdOf<T>(), MakeHandler(subscriber, handler));
    }

    // Takes back one subscription.
    template <class T, class Subscriber>
    void Unsubscribe(Subscriber* subscriber, void (Subscriber::*handler)(const T&))
    {
        Remove(TypeIdOf<T>(), MakeHandler(subscriber, handler));
    }

    // Everybody's subscriptions to `T`.
    template <class T>
    void Unsubscribe()
    {
        RemoveType(TypeIdOf<T>());
    }

    // Null stands for everybody.
    virtual void UnsubscribeAll(const void* subscriber) = 0;

protected:
    struct Handler {
        using MethodId = std::array<std::uintptr_t, 2>;

        const void* subscriber;
        MethodId method;
        Delegate<void(const IMessage&)> call;

        bool operator==(const Handler& other) const { return method == other.method; }
    };

    virtual void Deliver(TypeId type, const IMessage& message) = 0;
    virtual void Add(TypeId type, Handler handler) = 0;
    virtual void Remove(TypeId type, const Handler& handler) = 0;
    virtual void RemoveType(TypeId type) = 0;

private:
    template <class T, class Subscriber>
    static Handler MakeHandler(Subscriber* subscriber, void (Subscriber::*method)(const T&))
    {
        if (!subscriber)
            Fail("Subscribe static functions to a message is not supported!");
        Delegate<void(const IMessage&)> call = [=](const IMessage& message) {
            (subscriber->*method)(static_cast<const T&>(message));
        };
        if constexpr (std::is_base_of_v<Tracked, Subscriber>)
            call = call.OwnedBy(subscriber);
        return {subscriber, std::bit_cast<Handler::MethodId>(method), call};
    }
};

class MessageBrokerService final : public IMessageBrokerService {
public:
    void UnsubscribeAll(const void* subscriber) override;

private:
    // Shared with the deliveries under way, and emptied when its subscriber leaves.
    struct HandlerList {
        const void* subscriber;
        std::vector<Handler> handlers;
    };
    using SubscriberTable = std::vector<std::shared_ptr<HandlerList>>;

    void Deliver(TypeId type, const IMessage& message) override;
    void Add(TypeId type, Handler handler) override;
    void Remove(TypeId type, const Handler& handler) override;
    void RemoveType(TypeId type) override;

    static HandlerList* ListOf(const SubscriberTable& table, const void* subscriber);
    static void Drop(SubscriberTable& table, const void* subscriber);

    std::unordered_map<TypeId, SubscriberTable> subscriptions;
};

} // namespace saltmarrow
