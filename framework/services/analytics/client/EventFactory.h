// An analytics event as the collector receives it, and how one is made.
#pragma once

#include "engine/json/Fields.h"
#include "framework/services/analytics/AnalyticsConsts.h"

#include <optional>

namespace saltmarrow::tolvane::analytics {

class Session;
struct VAConfig;

enum class EventType { INSTALL, LOGIN, EVENT, REVENUE, SERVER_REVENUE };

struct Event {
    std::int64_t time = 0;
    std::string userId;
    std::string applicationId;
    std::string type;
    EventData session;
    OrderedMap<std::string, std::optional<std::string>> details;
    std::optional<EventData> payload;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("t", time);
        visit("u", userId);
        visit("a", applicationId);
        visit("e", type);
        visit("s", session);
        visit("d", details);
        visit("p", payload);
    }

    std::string ToJsonLine() const;
};

class EventFactory {
public:
    // Throws when the payload or an addition uses one of the reserved keys, "o" and "t".
    static Event CreateEvent(const Session& session, EventType type, std::optional<EventData> payload,
                             const std::string& name, int amount, const VAConfig& config);
    static std::string getEventTypeName(EventType type);
};

// Neither does anything to an event without a payload.
class EventUtils {
public:
    static void AddEventCreateClientTimestampToPayload(Event& event);
    static void AddOnlineStatusToPayload(Event& event, const std::string& online);
};

} // namespace saltmarrow::tolvane::analytics
