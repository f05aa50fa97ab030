// A list of listeners that may be changed, or even destroyed, while it is being called.
#pragma once

#include "engine/base/Delegate.h"

#include <algorithm>
#include <vector>

namespace saltmarrow {

// A call reaches the listeners that were on the list when it began, in the order added, except those whose owner has
// been destroyed since. An exception ends the call and goes to the caller.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener)
    {
        std::erase_if(listeners, [](const Listener& each) { return !each; });
        listeners.push_back(std::move(listener));
    }
    void Add(Owner owner, const Listener& listener) { Add(listener.OwnedBy(owner)); }

    // Takes off the first equal listener.
    void Remove(const Listener& listener)
    {
        if (auto found = std::find(listeners.begin(), listeners.end(), listener); found != listeners.end())
            listeners.erase(found);
    }
    void Clear() { listeners.clear(); }

    bool Contains(const Listener& listener) const
    {
        return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
    }
    bool IsEmpty() const { return listeners.empty(); }

    void Invoke(Args... arguments) const
    {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) {
            if (listener)
                listener(arguments...);
        }
    }

private:
    std::vector<Listener> listeners;
};

} // namespace saltmarrow
