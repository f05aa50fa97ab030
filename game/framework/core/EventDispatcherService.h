#pragma once

#include "engine/base/Handle.h"

#include <string>
#include <vector>

namespace saltmarrow {

template <class T>
class IEventListener;

// The value of an event that carries none.
struct NoValue {};

// The game's synchronous event bus. Each value type has subscribers of its own, so an entity event and a text event
// never meet. The event ids are in Constants.h.
template <class T>
class EventDispatcherService {
public:
    // An empty id hears every event of the type. Subscribing twice delivers twice.
    static void Subscribe(IEventListener<T>* listener, std::string eventId)
    {
        Subscribers().push_back({std::move(eventId), listener, dynamic_cast<const Tracked*>(listener)});
    }

    // Ends all of the listener's subscriptions.
    static void Unsubscribe(const IEventListener<T>* listener)
    {
        std::erase_if(Subscribers(), [listener](const Subscriber& each) { return each.listener == listener; });
    }

    // Walks the live list by index: a listener added meanwhile is reached, and one that unsubscribes itself makes this
    // dispatch pass over the next. The arguments are copies, since a listener may destroy what they came from.
    static void Dispatch(std::string eventId, T value)
    {
        for (std::size_t i = 0; i < Subscribers().size(); ++i) {
            if (IEventListener<T>* listener = Subscribers()[i].ListenerOf(eventId))
                listener->Receive(eventId, value);
        }
    }

private:
    struct Subscriber {
        std::string eventId;
        IEventListener<T>* listener;
        const Tracked* behaviour; // the listener, when it is one: it is destroyed before its memory goes

        IEventListener<T>* ListenerOf(const std::string& id) const
        {
            const bool matches = eventId.empty() || eventId == id;
            return matches && (!behaviour || behaviour->IsAlive()) ? listener : nullptr;
        }
    };

    // Never destroyed, so that listeners may outlive the other statics.
    static std::vector<Subscriber>& Subscribers()
    {
        static auto* const subscribers = new std::vector<Subscriber>;
        return *subscribers;
    }
};

template <class T>
class IEventListener {
public:
    virtual ~IEventListener() { EventDispatcherService<T>::Unsubscribe(this); }
    virtual void Receive(const std::string& eventId, const T& value) = 0;
};

} // namespace saltmarrow
