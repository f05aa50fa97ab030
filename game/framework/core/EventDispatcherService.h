#pragma once

#include "engine/base/Handle.h"

#include <cstdint>
#include <string>
#include <unordered_map>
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
        Bus& bus = TheBus();
        bus.subscribers.push_back({std::move(eventId), listener, dynamic_cast<const Tracked*>(listener)});
        bus.NoteChange();
    }

    // Ends all of the listener's subscriptions.
    static void Unsubscribe(const IEventListener<T>* listener)
    {
        Bus& bus = TheBus();
        if (std::erase_if(bus.subscribers, [listener](const Subscriber& each) { return each.listener == listener; }))
            bus.NoteChange();
    }

    // Walks the live list by index: a listener added meanwhile is reached, and one that unsubscribes itself makes this
    // dispatch pass over the next. The arguments are copies, since a listener may destroy what they came from.
    static void Dispatch(std::string eventId, T value)
    {
        Bus& bus = TheBus();
        // While the list stays as it is, only the subscriptions that may hear the event need a look; after a change the
        // walk goes on through the list itself, from where it was.
        const std::uint64_t changes = bus.changes;
        const std::vector<std::size_t>& hearing = bus.Hearing(eventId);
        std::size_t next = 0;
        // The count is looked at first: a change clears the lists.
        for (std::size_t k = 0; bus.changes == changes && k < hearing.size(); ++k) {
            next = hearing[k] + 1;
            if (IEventListener<T>* listener = bus.subscribers[hearing[k]].ListenerOf(eventId))
                listener->Receive(eventId, value);
        }
        if (bus.changes == changes)
            return;
        for (std::size_t i = next; i < bus.subscribers.size(); ++i) {
            if (IEventListener<T>* listener = bus.subscribers[i].ListenerOf(eventId))
                listener->Receive(eventId, value);
        }
    }

private:
    struct Subscriber {
        std::string eventId;
        IEventListener<T>* listener;
        const Tracked* behaviour; // the listener, when it is one: it is destroyed before its memory goes

        bool Hears(const std::string& id) const { return eventId.empty() || eventId == id; }

        IEventListener<T>* ListenerOf(const std::string& id) const
        {
            return Hears(id) && (!behaviour || behaviour->IsAlive()) ? listener : nullptr;
        }
    };

    struct Bus {
        std::vector<Subscriber> subscribers;
        // Counts the changes to the list.
        std::uint64_t changes = 0;
        // For each event id met since the last change, the places in the list of the subscriptions that hear it.
        std::unordered_map<std::string, std::vector<std::size_t>> hearingById;

        void NoteChange()
        {
            ++changes;
            hearingById.clear();
        }

        const std::vector<std::size_t>& Hearing(const std::string& eventId)
        {
            const auto [found, isNew] = hearingById.try_emplace(eventId);
            if (isNew) {
                for (std::size_t i = 0; i < subscribers.size(); ++i) {
                    if (subscribers[i].Hears(eventId))
                        found->second.push_back(i);
                }
            }
            return found->second;
        }
    };

    // Never destroyed, so that listeners may outlive the other statics.
    static Bus& TheBus()
    {
        static auto* const bus = new Bus;
        return *bus;
    }
};

template <class T>
class IEventListener {
public:
    virtual ~IEventListener() { EventDispatcherService<T>::Unsubscribe(this); }
    virtual void Receive(const std::string& eventId, const T& value) = 0;
};

} // namespace saltmarrow
