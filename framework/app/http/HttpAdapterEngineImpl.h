// The two HTTP adapters that run each request as a routine. They differ in who keeps the time.
#pragma once

#include "framework/app/http/IHttpAdapter.h"
#include "framework/app/scene/CoroutineController.h"

#include <memory>

namespace saltmarrow::tolvane {

// The transport enforces the time-out, in real whole seconds, and it arrives as `HttpError::Client`.
class HttpAdapterEngineWebRequestImpl : public IHttpAdapter {
public:
    static constexpr float DEFAULT_REQUEST_TIMEOUT = 5;

    // A reply longer than `maxReplyBytes` arrives as `HttpError::Client`.
    explicit HttpAdapterEngineWebRequestImpl(std::shared_ptr<ICoroutineController> coroutineController,
                                             float timeoutSeconds = DEFAULT_REQUEST_TIMEOUT,
                                             std::size_t maxReplyBytes = HttpRequest::kDefaultMaxReplyBytes);

    using IHttpAdapter::Post;
    using IHttpAdapter::Put;
    void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
             bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) override;
    void Post(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
              bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) override;
    void Put(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
             bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) override;

protected:
    struct Call {
        HttpRequest request;
        HttpResponseHandler callback;
        bool includeHeaders = false;
        bool onlyBytes = false;

        void Answer(const HttpResponse& response) const;
    };

    virtual Routine RoutineFor(Call call) const;

    float timeoutValue;

private:
    void Start(Call call, bool isTimedByTransport = false);
    static Routine AwaitTransport(Call call);

    std::size_t maxReplyBytes;

    std::shared_ptr<ICoroutineController> coroutineController;
};

// Times its GETs and POSTs itself, on the engine clock, and reports `HttpError::Timeout`.
class HttpAdapterEngineImpl final : public HttpAdapterEngineWebRequestImpl {
public:
    using HttpAdapterEngineWebRequestImpl::HttpAdapterEngineWebRequestImpl;

private:
    Routine RoutineFor(Call call) const override;
    static Routine Poll(Call call, float timeoutSeconds);
};

} // namespace saltmarrow::tolvane
