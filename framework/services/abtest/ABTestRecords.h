// The requests to the A/B test server and its replies.
#pragma once

#include "framework/app/util/Guid.h"
#include "framework/app/util/TimeUtils.h"
#include "framework/services/abtest/ABTestData.h"

namespace saltmarrow::tolvane {

// What the requests share. The service fills in the four texts; the key and the time are made anew
// for each object.
struct BaseRequest {
    std::string AppID;
    std::string AppVersion;
    std::string Platform;
    std::string UserID;
    std::string RequestKey = NewGuid();
    std::int64_t RequestTimestamp = TimeUtils::GetEpochTimestamp();

    // The request key and time are not visited, so they stay out of the JSON.
    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("appId", AppID);
        visit("appVersion", AppVersion);
        visit("platform", Platform);
        visit("userId", UserID);
    }
};

struct RegisterRequest : BaseRequest {
    std::string UserType;

    template <class Visit>
    void Fields(Visit& visit)
    {
        // This Fields hides the base's, so without this call the shared fields would be missing
        // from the JSON.
        BaseRequest::Fields(visit);
        visit("type", UserType);
    }
};

struct NotifyStatusRequest : BaseRequest {
    std::string TestKey; // goes into the address
    std::string TestInstanceStatus;
    std::optional<std::string> Reason;

    template <class Visit>
    void Fields(Visit& visit)
    {
        BaseRequest::Fields(visit);
        // TestKey is left out on purpose: it is already part of the path.
        visit("testInstanceStatus", TestInstanceStatus);
        visit("reason", Reason);
    }
};

// Inherits the shared Fields as they are. It is sent as a GET, so its JSON serves the log.
struct GetTestStatusRequest : BaseRequest {
    std::string TestKey; // goes into the address
};

struct BaseResponse {
    std::string ResponseStatus;
    // Made on the client when the object is built, like the time below; neither is read from the
    // reply.
    std::string ResponseKey = NewGuid();
    std::int64_t ResponseTimestamp = TimeUtils::GetEpochTimestamp();

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("status", ResponseStatus);
    }
};

// The reply's body is the test itself.
struct RegisterResponse : BaseResponse {
    // Filled in by the adapter, not by Fields, which here reads only the inherited status.
    std::optional<ABTestInstanceData> TestData;
};

// Names the test and the state it confirms, by which the service matches the reply to the current
// test or to a forced exit.
struct NotifyStatusResponse : BaseResponse {
    std::string TestKey;
    std::string TestInstanceStatus;

    template <class Visit>
    void Fields(Visit& visit)
    {
        BaseResponse::Fields(visit);
        visit("testKey", TestKey);
        visit("testInstanceStatus", TestInstanceStatus);
    }
};

struct GetTestStatusResponse : BaseResponse {
    std::string TestStatus;

    template <class Visit>
    void Fields(Visit& visit)
    {
        BaseResponse::Fields(visit);
        visit("testStatus", TestStatus);
    }
};

// Read from an error payload, or built by the adapter when a reply cannot be used.
struct ErrorResponse : BaseResponse {
    int ErrorCode = 0;
    std::string ErrorMessage;

    template <class Visit>
    void Fields(Visit& visit)
    {
        BaseResponse::Fields(visit);
        visit("errorCode", ErrorCode);
        visit("errorMessage", ErrorMessage);
    }
};

} // namespace saltmarrow::tolvane
