// The vocabulary of analytics: event fields, and the context from which the service takes its configuration.
#pragma once

#include "engine/base/OrderedMap.h"

#include <functional>
#include <string>

namespace saltmarrow::tolvane {

using EventData = OrderedMap<std::string, std::string>;
// Asked anew for every event.
using PayloadProvider = std::function<std::string()>;
using PayloadProviders = OrderedMap<std::string, PayloadProvider>;

enum class BufferType { SYNC, ASYNC };

// Values are texts unless noted.
struct AnalyticsContext {
    static constexpr const char* NAME = "AnalyticsService";
    static constexpr const char* KEY__ENVIRONMENT = "Environment"; // TvEnvironment
    static constexpr const char* KEY__BUFFER_TYPE = "BufferType";  // BufferType
    static constexpr const char* KEY__APPLICATION_ID = "ApplicationId";
    static constexpr const char* KEY__APPLICATION_VERSION = "ApplicationVersion";
    static constexpr const char* KEY__IDFA = "IDFA";
    static constexpr const char* KEY__USER_UNIQUE_ID = "UserUniqueId";
    static constexpr const char* KEY__PAYLOAD_EXTRAS = "PayloadExtras"; // PayloadProviders
    static constexpr const char* AttributionAppToken = "AttributionAppToken";
    static constexpr const char* AttributionRevenueEventToken = "AttributionRevenueEventToken";
    static constexpr const char* AttributionEventToken = "AttributionEventToken";
    static constexpr const char* AttributionCustomEventTokenMap = "AttributionCustomEventTokenMap"; // EventData
};

} // namespace saltmarrow::tolvane
