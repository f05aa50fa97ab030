// Listeners for each key of a store, called with the key and its new value.
#pragma once

#include "engine/base/Event.h"
#include "framework/persistence/StoredValue.h"

#include <map>

namespace saltmarrow::tolvane {

// Keeps one Event for each key, made when the first listener for that key is added. Firing passes
// the key along, so one listener can serve several keys.
template <class Key>
class EventBroadcaster {
public:
    using Listener = Delegate<void(const Key&, const StoredValue&)>;

    // Adding a listener a second time changes nothing.
    void AddListener(const Key& eventType, const Listener& callBack)
    {
        if (!listeners[eventType].Contains(callBack))
            listeners[eventType].Add(callBack);
    }

    void RemoveListener(const Key& eventType, const Listener& callBack)
    {
        // Uses find and not the index operator, so removing from an unknown key neither fails nor
        // leaves an empty entry behind.
        if (const auto found = listeners.find(eventType); found != listeners.end())
            found->second.Remove(callBack);
    }

    // Listeners may be added, removed or reset meanwhile.
    void FireListeners(const Key& eventType, const StoredValue& optionalData = {}) const
    {
        // A key without listeners is passed over silently.
        if (const auto found = listeners.find(eventType); found != listeners.end())
            found->second.Invoke(eventType, optionalData);
    }

    void ResetListeners() { listeners.clear(); }

private:
    // A std::map keeps its entries in place when others are added, so a listener may register for
    // a new key while this event is being fired.
    std::map<Key, Event<const Key&, const StoredValue&>> listeners;
};

// Lends the listener methods to a class that supplies just Broadcaster().
template <class Key>
class IListenable {
public:
    using Listener = typename EventBroadcaster<Key>::Listener;

    virtual ~IListenable() = default;
    // Must return the same broadcaster on every call; otherwise listeners would be added to one
    // and fired on another.
    virtual EventBroadcaster<Key>& Broadcaster() = 0;

    void AddListener(const Key& eventType, const Listener& callBack) { Broadcaster().AddListener(eventType, callBack); }
    void RemoveListener(const Key& eventType, const Listener& callBack)
    {
        Broadcaster().RemoveListener(eventType, callBack);
    }
    void FireListeners(const Key& eventType, const StoredValue& data = {})
    {
        Broadcaster().FireListeners(eventType, data);
    }
    void ResetListeners() { Broadcaster().ResetListeners(); }
};

} // namespace saltmarrow::tolvane
