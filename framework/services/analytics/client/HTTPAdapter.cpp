/*
 * Turns an event into its JSON line and posts it from a routine on the host, which polls the
 * transfer once a frame and then calls one of the two handlers. An ordinary event for which no
 * collector address is set takes a shorter routine that reports success. Attributions have their
 * own address but share the request.
 */
#include "framework/services/analytics/client/HTTPAdapter.h"

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "framework/services/analytics/client/EventFactory.h"
#include "framework/services/analytics/client/SceneAdapter.h"

namespace saltmarrow::tolvane::analytics {

namespace {

// A collector that never answers must not hold the events behind the one in flight in memory only.
constexpr float kTimeoutSeconds = 30;
// The collector answers with a status and a few bytes at most.
constexpr std::size_t kMaxReplyBytes = 8 * 1024;

// Waits a frame before it reports, so that the success handler does not run inside the SendEvent
// call that started it.
Routine Drop(Action onDone)
{
    co_await NextFrame();
    onDone();
}

} // namespace

void HTTPAdapter::SendEvent(SceneAdapter& host, const VAConfig& config, const Event& event, Action onSuccess,
                            Action onFailure)
{
    if (const std::string url = config.AnalyticsEndpoint(); url.empty())
        host.StartRoutine(Drop(onSuccess));
    else
        host.StartRoutine(Request(url, event.ToJsonLine(), onSuccess, onFailure));
}

void HTTPAdapter::SendAttribution(SceneAdapter& host, const VAConfig& config, const Event& event, Action onSuccess,
                                  Action onFailure)
{
    host.StartRoutine(Request(config.AttributionEndpoint(), event.ToJsonLine(), onSuccess, onFailure));
}

// The address and the body are taken by value because the routine outlives the call that starts
// it; references would point to strings that are gone by the next frame.
Routine HTTPAdapter::Request(std::string url, std::string body, Action onSuccess, Action onFailure)
{
    const HttpTransfer transfer = Http::Send({.method = "POST",
                                              .url = url,
                                              .body = body,
                                              .timeoutSeconds = kTimeoutSeconds,
                                              .maxReplyBytes = kMaxReplyBytes});
    while (!transfer.IsDone())
        co_await NextFrame();

    const HttpResponse& response = transfer.Response();
    // The status decides nothing and is only logged: a 200 with any other body is a failure.
    if (response.error.empty() && response.body == "ok") {
        onSuccess();
        co_return;
    }
    Log::Warning(fmt::format(
        "[VA, HTTP] There was an error sending event, event will be buffered in local storage. Details: {} Code: {}",
        response.error, response.status));
    onFailure();
}

} // namespace saltmarrow::tolvane::analytics
