#include "framework/app/http/HttpAdapterEngineImpl.h"

#include "engine/time/Time.h"

#include <cmath>

namespace saltmarrow::tolvane {
namespace {

HttpRequest Upload(const char* method, const std::string& url, const Bytes& payload, const HttpHeaders& headers)
{
    return {.method = method, .url = url, .headers = headers, .body = std::string(payload.begin(), payload.end())};
}

HttpResult TimedOut()
{
    return {.responseAsText = "Timeout", .error = HttpError::Timeout, .errorPayload = "Timeout"};
}

} // namespace

HttpAdapterEngineWebRequestImpl::HttpAdapterEngineWebRequestImpl(
    std::shared_ptr<ICoroutineController> coroutineController, float timeoutSeconds, std::size_t maxReplyBytes)
    : timeoutValue(timeoutSeconds), maxReplyBytes(maxReplyBytes), coroutineController(std::move(coroutineController))
{
}

void HttpAdapterEngineWebRequestImpl::Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes,
                                          bool includeHTTPHeadersInCallback, const HttpHeaders& headers)
{
    Start({{.url = url, .headers = headers}, std::move(callback), includeHTTPHeadersInCallback, onlyBytes});
}

void HttpAdapterEngineWebRequestImpl::Post(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
                                           bool includeHTTPHeadersInCallback, const HttpHeaders& headers)
{
    Start({Upload("POST", url, payload, headers), std::move(callback), includeHTTPHeadersInCallback});
}

void HttpAdapterEngineWebRequestImpl::Put(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
                                          bool includeHTTPHeadersInCallback, const HttpHeaders& headers)
{
    // Both adapters leave a PUT's time-out to the transport.
    Start({Upload("PUT", url, payload, headers), std::move(callback), includeHTTPHeadersInCallback}, true);
}

void HttpAdapterEngineWebRequestImpl::Start(Call call, bool isTimedByTransport)
{
    call.request.maxReplyBytes = maxReplyBytes;
    coroutineController->Start(isTimedByTransport ? HttpAdapterEngineWebRequestImpl::RoutineFor(std::move(call))
                                                  : RoutineFor(std::move(call)));
}

void HttpAdapterEngineWebRequestImpl::Call::Answer(const HttpResponse& response) const
{
    HttpResult result{.responseAsBytes = ToBytes(response.body)};
    if (includeHeaders)
        result.responseHTTPHeader = response.headers;
    if (!response.error.empty()) {
        result.responseAsText = response.error;
        result.error = HttpError::Client;
        result.errorPayload = response.body;
    } else if (!onlyBytes) {
        result.responseAsText = response.body;
    }
    callback(result);
}

Routine HttpAdapterEngineWebRequestImpl::RoutineFor(Call call) const
{
    call.request.timeoutSeconds = std::ceil(timeoutValue);
    return AwaitTransport(std::move(call));
}

Routine HttpAdapterEngineWebRequestImpl::AwaitTransport(Call call)
{
    const HttpTransfer transfer = Http::Send(call.request);
    while (!transfer.IsDone())
        co_await NextFrame();
    call.Answer(transfer.Response());
}

Routine HttpAdapterEngineImpl::RoutineFor(Call call) const
{
    return Poll(std::move(call), timeoutValue);
}

Routine HttpAdapterEngineImpl::Poll(Call call, float timeoutSeconds)
{
    HttpTransfer transfer = Http::Send(call.request);
    float timer = 0;
    while (!transfer.IsDone()) {
        if (timer > timeoutSeconds) {
            transfer.Cancel();
            call.callback(TimedOut());
            co_return;
        }
        timer += Time::EngineDelta();
        co_await NextFrame();
    }
    call.Answer(transfer.Response());
}

} // namespace saltmarrow::tolvane
