// The app's synchronous event bus, for the few moments that several modules wait for. Main thread only.
#pragma once

#include "engine/base/Delegate.h"
#include "framework/app/context/AnyValue.h"

#include <map>
#include <string>

namespace saltmarrow::tolvane {

using EventPayload = std::map<std::string, AnyValue>;
// The payload may be null; all listeners of a dispatch share it.
using EventDispatchAction = Delegate<void(const std::string& eventType, EventPayload* eventPayload)>;

enum class EnumDispatchType { ONCE, CONTINIOUS };

class EventDispatcher {
public:
    // Gives the registration's reference, which is empty when the name or the callback is.
    static std::string AddEventListener(const std::string& eventType, EventDispatchAction callback, bool dispatchOnce);
    static void RemoveEventListener(const std::string& eventType, const std::string& listenerRef);
    // Removes the oldest registration of that callback.
    static void RemoveEventListener(const std::string& eventType, const EventDispatchAction& callback);

    // Calls the newest listener first. Listeners added or removed meanwhile are not called; one that throws ends it.
    static void DispatchEvent(const std::string& eventType, EventPayload* payload = nullptr);
    static void DispatchEvent(const std::string& eventType, EventPayload payload)
    {
        DispatchEvent(eventType, &payload);
    }
    static int EventListenerCountByType(const std::string& eventType);
    // As the end of the engine does.
    static void RemoveAllListeners();
};

} // namespace saltmarrow::tolvane
