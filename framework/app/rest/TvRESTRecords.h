// The envelope that every request to the studio's servers and every reply from them carries. A record that adds
// fields lists them after its base's, and overrides ToString with `ToJsonText(*this)`.
#pragma once

#include "engine/json/Serialize.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class IValidatable {
public:
    virtual ~IValidatable() = default;
    // Only reports. The caller decides what false means: RequireValid throws, while
    // validateAPIResponse rejects the reply.
    virtual bool Validate() const = 0;
};

class TvObj : public IValidatable {
public:
    virtual std::string ToString() const = 0; // as JSON
};

// A derived request inherits the timestamp and the checks, and is passed by value to the POST
// functions, which write their own copy as JSON.
struct TvRESTBaseRequest : TvObj {
    // Has no initializer here; the constructor sets it, so a request that is kept and sent later
    // still carries the older time.
    std::int64_t RequestTimestamp; // when the request was constructed
    std::optional<std::string> Header;
    std::string AppID;
    std::string AppVersion;
    std::string UserID;
    std::string Platform;
    std::optional<std::string> Segments;
    std::string SDKVersion;

    TvRESTBaseRequest();

    std::string ToString() const override;
    bool Validate() const override;

    // Pairs each JSON key with its member. The members are passed by non-const reference, so one
    // list can serve a visitor that reads them and one that fills them. A member missing from the
    // list never reaches the visitor.
    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("requestTimestamp", RequestTimestamp);
        visit("header", Header);
        visit("appId", AppID);
        visit("appVersion", AppVersion);
        visit("userId", UserID);
        visit("platform", Platform);
        visit("segments", Segments);
        visit("sdkVersion", SDKVersion);
    }
};

// Abstract, because each concrete reply must say which text its digest covers.
struct TvRESTBaseResponse : TvObj {
    std::int64_t ResponseTimestamp = 0;
    std::string Header;
    std::string Status;
    int ResponseCode = 0;
    // Not listed in Fields, so a visitor neither fills nor prints it.
    std::string ResolvedResponseCode;
    // Also absent from Fields. The handler of AbstractTvRESTAdapter stores the reply's text here
    // before it checks the reply; DoRESTPost leaves it alone, and its handlers get the text as
    // their second argument.
    std::string RawResponse;

    TvRESTBaseResponse() = default;
    TvRESTBaseResponse(std::string header, std::string status, std::string rawResponse);

    std::string ToString() const override;
    // ReplyHandler replaces an empty status with "ok" only after the reply was accepted, so a
    // check that calls this still sees the status as the server sent it.
    bool Validate() const override { return !Status.empty(); }
    // The text whose digest the server put into `Header`; empty when there is none.
    virtual std::string CreateValidationString(const std::string& sharedS) const = 0;

    template <class Visit>
    void Fields(Visit& visit)
    {
        visit("responseTimestamp", ResponseTimestamp);
        visit("header", Header);
        visit("status", Status);
        visit("responseCode", ResponseCode);
    }
};

struct TvRESTErrorResponse : TvRESTBaseResponse {
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::string AdditionalPayload;

    TvRESTErrorResponse() = default;
    TvRESTErrorResponse(int errorCode, std::string errorMessage, std::string additionalPayload = {},
                        std::string header = {}, std::string rawResponse = {});

    std::string ToString() const override;
    bool Validate() const override;
    // An error has no signed text, so validateAPIResponse returns false for it. ReplyHandler
    // passes errors on without that check.
    std::string CreateValidationString(const std::string&) const override { return {}; }

    template <class Visit>
    void Fields(Visit& visit)
    {
        // The qualified name is needed: this Fields hides the base's, and an unqualified call
        // would call itself without end.
        TvRESTBaseResponse::Fields(visit);
        visit("errorCode", ErrorCode);
        visit("errorMessage", ErrorMessage);
        visit("additionalPayload", AdditionalPayload);
    }
};

struct TvRESTConsts {
    static constexpr const char* PAYLOAD_KEY__RESPONSE_STATUS = "status";
    static constexpr const char* PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS = "ok";
    static constexpr const char* PAYLOAD_KEY__RESPONSE_STATUS__ERROR = "error";

    // The client itself only produces UNKNOWN.
    struct RemoteCoreErrorCodes {
        static constexpr int UNKNOWN = 10000;
        static constexpr int NOT_FOUND = 10001;
        static constexpr int UNDER_MAINTENANCE = 10002;
        static constexpr int COULD_NOT_CREATE_RESPONSE = 10003;
        static constexpr int COULD_NOT_CREATE_JSON_RESPONSE = 10004;
        static constexpr int COULD_NOT_READ_BODY = 10005;
        static constexpr int INVALID_REQUEST = 10006;
        static constexpr int INVALID_DATA = 10007;
        static constexpr int DUPLICATE_DATA = 10008;
    };
};

// The second argument is the reply's text as received, which is there even when parsing failed.
// Error handlers have the same shape, with the response type fixed.
template <class Response>
using InternalAPISuccessHandler = std::function<void(const Response& response, const std::string& rawResponse)>;
using InternalAPIErrorHandler = InternalAPISuccessHandler<TvRESTErrorResponse>;

} // namespace saltmarrow::tolvane
