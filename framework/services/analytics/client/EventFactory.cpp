/*
 * Builds an analytics event in one pass: the time, the user, the type's letter, the session's
 * numbers and the details its type calls for, then the payload. A payload that is present is
 * widened by the configuration's additions, checked for the reserved keys, and stamped with the
 * online flag and the time. An event without a payload skips those steps. The letters come from a
 * table indexed by the enumeration's value, whose order is checked at compile time.
 */
#include "framework/services/analytics/client/EventFactory.h"

#include "engine/base/Error.h"
#include "engine/json/Serialize.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/services/analytics/client/Session.h"
#include "framework/services/analytics/client/Util.h"
#include "framework/services/analytics/client/VAConfig.h"

#include <array>
#include <string_view>
#include <utility>

namespace saltmarrow::tolvane::analytics {

namespace {

constexpr const char* kOnlineKey = "o";
constexpr const char* kTimeKey = "t";
constexpr const char* kAppVersion = "app_version";

// Each event type's letter on the wire, in the order of the enumeration.
constexpr std::array<std::pair<EventType, std::string_view>, 5> kTypeLetters{{{EventType::INSTALL, "i"},
                                                                              {EventType::LOGIN, "l"},
                                                                              {EventType::EVENT, "c"},
                                                                              {EventType::REVENUE, "r"},
                                                                              {EventType::SERVER_REVENUE, "s"}}};

// Looks only at the rows that exist. A sixth type without a row would still compile, and then fail
// in getEventTypeName when an event of it is made.
constexpr bool LettersFollowTheEnumeration()
{
    for (std::size_t index = 0; index < kTypeLetters.size(); ++index) {
        if (kTypeLetters[index].first != static_cast<EventType>(index))
            return false;
    }
    return true;
}
static_assert(LettersFollowTheEnumeration());

// The default serves both kinds of revenue: an amount of 499 becomes the text "499" under
// "amount". A number that is no type does not get here from CreateEvent, because the type's letter
// is looked up first and that fails.
decltype(Event::details) DetailsOf(EventType type, const std::string& name, int amount, const VAConfig& config)
{
    switch (type) {
    case EventType::INSTALL:
        return {{"idfa_gaid", config.IDFA},
                {"device", config.Device},
                {"os", config.OS},
                {kAppVersion, config.ApplicationVersion},
                {"tz", config.Timezone}};
    case EventType::LOGIN:
        return {{kAppVersion, config.ApplicationVersion}, {"sdk_version", VAConfig::SDK_VERSION}};
    case EventType::EVENT:
        return {{"ev", name}, {kAppVersion, config.ApplicationVersion}};
    default:
        return {{"amount", std::to_string(amount)}, {kAppVersion, config.ApplicationVersion}};
    }
}

// A key the caller has set wins, and that addition's provider is not called. The check for
// reserved keys follows the loop so that it catches them from either source. It must run before
// the online flag and the time are added, or every payload would fail it.
void AddCommonFields(EventData& payload, const VAConfig& config)
{
    for (const auto& [key, provider] : config.PayloadAdditions) {
        if (payload.contains(key))
            TvLogger::GetLogWriter("EventFactory")
                .Warning("Key collusion on key: " + key +
                         " . Ignoring payload addition, continue with parameter provided.");
        else
            payload[key] = provider();
    }
    if (payload.contains(kOnlineKey) || payload.contains(kTimeKey))
        Fail("The payload keys '{}' and '{}' are reserved", kOnlineKey, kTimeKey);
}

} // namespace

std::string Event::ToJsonLine() const
{
    return ToJsonText(*this);
}

Event EventFactory::CreateEvent(const Session& session, EventType type, std::optional<EventData> payload,
                                const std::string& name, int amount, const VAConfig& config)
{
    Event event{
        .time = Util::GetTime(),
        .userId = config.UserUniqueId,
        .applicationId = config.ApplicationId,
        .type = getEventTypeName(type),
        .session = {{"i", std::to_string(session.GetIndex())}, {"st", std::to_string(session.GetSessionTime())}},
        .details = DetailsOf(type, name, amount, config),
        .payload = std::move(payload),
    };
    if (event.payload)
        AddCommonFields(*event.payload, config);
    EventUtils::AddOnlineStatusToPayload(event, config.isSDKOnline);
    EventUtils::AddEventCreateClientTimestampToPayload(event);
    return event;
}

std::string EventFactory::getEventTypeName(EventType type)
{
    // All five types have their letters; only a number that is none of them has no letter.
    const auto index = static_cast<std::size_t>(type);
    if (index >= kTypeLetters.size())
        Fail("Event type not implemented.");
    return std::string(kTypeLetters[index].second);
}

void EventUtils::AddEventCreateClientTimestampToPayload(Event& event)
{
    // Uses the event's own time and not a new reading of the clock, so that the "t" in the payload
    // agrees with the event's.
    if (event.payload)
        event.payload->insert_or_assign(kTimeKey, std::to_string(event.time));
}

void EventUtils::AddOnlineStatusToPayload(Event& event, const std::string& online)
{
    if (event.payload)
        event.payload->insert_or_assign(kOnlineKey, online);
}

} // namespace saltmarrow::tolvane::analytics
