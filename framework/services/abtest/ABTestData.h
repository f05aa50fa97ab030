// What the A/B client remembers: the test the user is in, the tests left, and its own bookkeeping.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Serialize.h"

#include <optional>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

// A test as the server sends it and as the client stores it; one set of JSON names serves both, so
// renaming one affects the server's replies and the records already saved on devices.
struct ABTestInstanceData {
    // Empty means no usable test; the service then refuses the reply.
    std::string TestKey;
    std::string VariantKey;
    std::optional<JsonDocument> VariantData; // shared between copies
    std::optional<std::string> TestStatus;
    // Epoch time as decimal text, set by the client when it joins, as are the register version and
    // build number below.
    std::optional<std::string> RegisterTimestamp;
    std::optional<std::string> LeaveTimestamp;
    std::optional<std::string> TestStartTimestamp;
    std::optional<std::string> TestEndTimestamp;
    // The user's own state in the test, which the client moves from assigned to accepted.
    // TestStatus above is about the test itself.
    std::string TestInstanceStatus;
    std::optional<std::string> RegisterAppVersion;
    std::optional<std::string> RegisterBuildNumber;
    std::optional<std::string> TestSlug; // names the client's implementation of the test

    std::optional<std::string> VariandDataAsStr() const;
    std::optional<OrderedMap<std::string, JsonDocument>> VariandDataAsDict() const;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("testKey", TestKey);
        visit("variantKey", VariantKey);
        visit("variantData", VariantData);
        visit("testStatus", TestStatus);
        visit("registerTimestamp", RegisterTimestamp);
        visit("leaveTimestamp", LeaveTimestamp);
        // The JSON names of the two dates differ from their members.
        visit("startDate", TestStartTimestamp);
        visit("endDate", TestEndTimestamp);
        visit("testInstanceStatus", TestInstanceStatus);
        visit("registerAppVersion", RegisterAppVersion);
        visit("registerBuildNumber", RegisterBuildNumber);
        visit("testSlug", TestSlug);
    }
};

// A test the user has left, with the app version and build at both ends. The leave values are not
// optional, because From is given all three.
struct ABTestInstanceHistoryData {
    std::string TestKey;
    std::string VariantKey;
    std::optional<std::string> RegisterTimestamp;
    std::optional<std::string> RegisterAppVersion;
    std::optional<std::string> RegisterBuildNumber;
    std::string LeaveTimestamp;
    std::string LeaveAppVersion;
    std::string LeaveBuildNumber;
    std::optional<std::string> TestSlug;
    FIELDS(TestKey, VariantKey, RegisterTimestamp, RegisterAppVersion, RegisterBuildNumber, LeaveTimestamp,
           LeaveAppVersion, LeaveBuildNumber, TestSlug)

    static ABTestInstanceHistoryData From(const ABTestInstanceData& test, std::string leaveTimestamp,
                                          std::string leaveAppVersion, std::string leaveBuildNumber);
};

struct ABTestUserData {
    // Empty while the user is in no test.
    std::optional<ABTestInstanceData> currentInstance;
    std::vector<ABTestInstanceHistoryData> historyData; // loaded only when a test is left
};

// The client's bookkeeping, which outlasts a single test and is saved apart from it.
struct ABTestConfigData {
    static constexpr std::int64_t NEVER = -1;

    // Set when a register call is sent, whatever its outcome. NEVER lets the first call through
    // without a wait.
    std::int64_t LastRegisterCalledTimestamp = NEVER;
    // Tests left by force whose rejection the server has not confirmed. A key goes once a REJECTED
    // notice succeeds; until then, an offer of that test is refused.
    std::optional<std::vector<std::string>> ForcedExitButNotNotifiedTestKeyList;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("lastRegisterCalledTimestamp", LastRegisterCalledTimestamp);
        visit("forcedExitButNotNotifiedTestKeyList", ForcedExitButNotNotifiedTestKeyList);
    }
};

} // namespace saltmarrow::tolvane
