/*
 * Turns each typed request into an ABTestCall and either sends it or declines it. In the real
 * adapter, Send logs the call, issues a POST or GET, and later hands the parsed reply to the
 * success handler or an ErrorResponse to the error handler. The mock builds the same calls, but
 * logs them and reports an error before it returns. Both get their calls from the CallFor
 * overloads, so a change to a path or method there reaches both.
 */
#include "framework/services/abtest/ABTestAPIAdapters.h"

#include "framework/app/logging/TvLogger.h"
#include "framework/app/rest/TvRESTUtils.h"
#include "framework/app/util/PercentEncode.h"
#include "framework/services/ServiceSettings.h"
#include "framework/services/abtest/ABTestServiceConsts.h"

namespace saltmarrow::tolvane {

// A request reduced to what is sent and logged. It stands outside the unnamed namespace because
// the header declares it for the adapters' private methods.
struct ABTestCall {
    std::string method;
    std::string name;
    std::string path;
    // Sent with a POST; with a GET, Send merely logs it.
    std::string json;

    bool HasBody() const { return method == "POST"; }
};

namespace {

constexpr const char* kServiceName = "ABTest";
// Its replies are a few kilobytes; anything much longer is not from the service.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;

// The key comes from the server, and must not be able to change the request.
std::string TestPath(const std::string& testKey)
{
    // A "/" or "?" in a raw key would start a new path segment or the query.
    return "/v2/test/" + PercentEncode(testKey);
}

ABTestCall CallFor(const RegisterRequest& request)
{
    return {"POST", "register", "/v2/register", ToJsonText(request)};
}

ABTestCall CallFor(const NotifyStatusRequest& request)
{
    return {"POST", "notify-status", TestPath(request.TestKey) + "/notify-status", ToJsonText(request)};
}

ABTestCall CallFor(const GetTestStatusRequest& request)
{
    // Key and version travel in the address, since a GET is sent without the JSON.
    return {"GET", "get-test-status", TestPath(request.TestKey) + "?appVersion=" + request.AppVersion,
            ToJsonText(request)};
}

// Makes a local failure look like an error from the server, so that callers handle one type.
ErrorResponse UnusableReply(std::string message)
{
    ErrorResponse response;
    response.ResponseStatus = TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__ERROR;
    response.ErrorCode = TvRESTConsts::RemoteCoreErrorCodes::UNKNOWN;
    response.ErrorMessage = std::move(message);
    return response;
}

ErrorResponse ErrorOf(const HttpResult& result)
{
    // No payload means there is nothing to parse or quote.
    if (result.errorPayload.empty())
        return UnusableReply("UNKNOWN");
    // A payload that is not a readable ErrorResponse is replaced by one that has the reply's text
    // as its message.
    return TvRESTUtils::TryParse<ErrorResponse>(result.errorPayload).value_or(UnusableReply(result.responseAsText));
}

} // namespace

TolvaneABTestAPIAdapter::TolvaneABTestAPIAdapter(float timeoutSeconds)
    : logger(TvLogger::GetLogWriter(kType)),
      httpAdapter(std::make_shared<CoroutineContollerImpl>(), timeoutSeconds, kMaxReplyBytes)
{
}

template <class Body>
void TolvaneABTestAPIAdapter::Send(const ABTestCall& call, Handler<Body> success, ErrorHandler error)
{
    const std::string url = ServiceSettings::ReleaseAddress(ServiceSettings::ABTestUrl) + call.path;
    logger.Info(TvRESTUtils::CreateCallLogString(kServiceName, call.method, call.name, url, call.json,
                                                 ABTestServiceConsts::SDK_VERSION));

    // Runs after Send has returned, when `call` is gone, so it holds copies of what it needs and
    // no pointer to the adapter.
    const auto onReply = [log = logger, name = call.name, url, success, error](const HttpResult& result) {
        log.Info(TvRESTUtils::CreateResponseLogString(kServiceName, name, url, result.responseAsText, result.error,
                                                      result.errorPayload));
        // A failed request is sorted out first; a reply that arrived but does not parse as Body
        // also ends in the error handler, with INVALID_JSON as its message.
        if (result.error != HttpError::None)
            error(ErrorOf(result), result.errorPayload);
        else if (const std::optional<Body> body = TvRESTUtils::TryParse<Body>(result.responseAsText))
            success(*body, result.responseAsText);
        else
            error(UnusableReply(ABTestServiceConsts::TestRejectReason::INVALID_JSON), result.errorPayload);
    };
    if (call.HasBody())
        httpAdapter.Post(url, ToBytes(call.json), onReply);
    else
        httpAdapter.Get(url, onReply);
}

void TolvaneABTestAPIAdapter::Register(const RegisterRequest& request, Handler<RegisterResponse> success,
                                       ErrorHandler error)
{
    // The body is a bare test without a status of the call, so SUCCESS is filled in here;
    // ABTestService::OnRegistered checks for it.
    const auto wrap = [success](const ABTestInstanceData& test, const std::string& raw) {
        RegisterResponse response;
        response.ResponseStatus = TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__SUCCESS;
        response.TestData = test;
        success(response, raw);
    };
    // Body is named because it cannot be deduced from a lambda; the two calls below pass a
    // Handler, from which it can.
    Send<ABTestInstanceData>(CallFor(request), wrap, std::move(error));
}

void TolvaneABTestAPIAdapter::NotifyStatus(const NotifyStatusRequest& request, Handler<NotifyStatusResponse> success,
                                           ErrorHandler error)
{
    Send(CallFor(request), std::move(success), std::move(error));
}

void TolvaneABTestAPIAdapter::GetTestStatus(const GetTestStatusRequest& request, Handler<GetTestStatusResponse> success,
                                            ErrorHandler error)
{
    Send(CallFor(request), std::move(success), std::move(error));
}

void MockABTestAPIAdapter::Register(const RegisterRequest& request, Handler<RegisterResponse>, ErrorHandler error)
{
    Decline(CallFor(request), error);
}

void MockABTestAPIAdapter::NotifyStatus(const NotifyStatusRequest& request, Handler<NotifyStatusResponse>,
                                        ErrorHandler error)
{
    Decline(CallFor(request), error);
}

void MockABTestAPIAdapter::GetTestStatus(const GetTestStatusRequest& request, Handler<GetTestStatusResponse>,
                                         ErrorHandler error)
{
    Decline(CallFor(request), error);
}

void MockABTestAPIAdapter::Decline(const ABTestCall& call, const ErrorHandler& error)
{
    const std::string line = fmt::format("[MOCK] Calling ABTest service <{}> \"{}\" at https://abtest.invalid{} {}",
                                         call.method, call.name, call.path, call.HasBody() ? call.json : "");
    TvLogger::GetLogWriter(kType).Log(LogLevel::Custom, line, TvLogger::DEFAULT_MOCK_LOG_COLOR);
    // Code 0, no message and no raw text. This runs inside the caller's own call, so state the
    // handler relies on must be set before calling.
    error(ErrorResponse(), "");
}

} // namespace saltmarrow::tolvane
