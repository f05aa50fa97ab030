#include "framework/app/events/EventDispatcher.h"

#include "engine/app/Engine.h"
#include "framework/app/util/Guid.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace saltmarrow::tolvane {
namespace {

struct EventLisenerData {
    std::string EventType;
    EventDispatchAction DispatchCallback;
    std::string ListenerRef;
    bool DispatchOnce;
};

using Registrations = std::vector<std::shared_ptr<const EventLisenerData>>;

std::map<std::string, Registrations> eventBinderMap;
std::recursive_mutex removalMutex;

template <class Predicate>
void RemoveOldest(const std::string& eventType, Predicate matches)
{
    const std::scoped_lock lock(removalMutex);
    const auto entry = eventBinderMap.find(eventType);
    if (entry == eventBinderMap.end())
        return;
    Registrations& listeners = entry->second;
    if (const auto found = std::ranges::find_if(listeners, matches); found != listeners.end())
        listeners.erase(found);
}

} // namespace

std::string EventDispatcher::AddEventListener(const std::string& eventType, EventDispatchAction callback,
                                              bool dispatchOnce)
{
    if (eventType.empty() || !callback)
        return {};
    [[maybe_unused]] static const bool forgets = (Engine::ForgetAtEnd(&EventDispatcher::RemoveAllListeners), true);
    std::string listenerRef = NewGuid();
    eventBinderMap[eventType].push_back(std::make_shared<EventLisenerData>(
        EventLisenerData{eventType, std::move(callback), listenerRef, dispatchOnce}));
    return listenerRef;
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const std::string& listenerRef)
{
    RemoveOldest(eventType, [&](const auto& listener) { return listener->ListenerRef == listenerRef; });
}

void EventDispatcher::RemoveEventListener(const std::string& eventType, const EventDispatchAction& callback)
{
    RemoveOldest(eventType, [&](const auto& listener) { return listener->DispatchCallback == callback; });
}

void EventDispatcher::DispatchEvent(const std::string& eventType, EventPayload* payload)
{
    const auto entry = eventBinderMap.find(eventType);
    if (entry == eventBinderMap.end())
        return;
    const Registrations& live = entry->second;
    for (const auto& listener : Registrations(live.rbegin(), live.rend())) {
        if (!listener->DispatchCallback || std::ranges::find(live, listener) == live.end())
            continue;
        listener->DispatchCallback(listener->EventType, payload);
        if (listener->DispatchOnce)
            RemoveEventListener(listener->EventType, listener->ListenerRef);
    }
}

void EventDispatcher::RemoveAllListeners()
{
    const std::scoped_lock lock(removalMutex);
    eventBinderMap.clear();
}

int EventDispatcher::EventListenerCountByType(const std::string& eventType)
{
    const auto entry = eventBinderMap.find(eventType);
    return entry == eventBinderMap.end() ? 0 : static_cast<int>(entry->second.size());
}

} // namespace saltmarrow::tolvane
