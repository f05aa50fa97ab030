// HTTP by futures, from any thread. A future holds the reply whatever its status, or a TvException when none came.
#pragma once

#include "framework/app/http/IHttpAdapter.h"

#include <future>

namespace saltmarrow::tolvane {

class IHttpAdapterAsync {
public:
    using Task = std::future<HttpResponse>;

    virtual ~IHttpAdapterAsync() = default;

    // Nothing changes nothing; an empty list clears them.
    virtual void SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers) = 0;
    virtual Task Get(const std::string& url) = 0;
    virtual Task Post(const std::string& url, const Bytes& payload, const HttpHeaders& headers) = 0;
    virtual Task Put(const std::string& url, const Bytes& payload, const HttpHeaders& headers) = 0;
    virtual Task Put(const std::string& url, const std::string& payload, const std::string& mediaType,
                     const HttpHeaders& headers) = 0;
    virtual Task Send(const std::string& method, const std::string& url, const std::optional<Bytes>& payload,
                      const HttpHeaders& headers) = 0;
};

// All instances share one time-out, one limit on a reply's length and one set of default headers, which each
// construction resets. A longer reply fails the task as one that never came.
class HttpAdapterAsyncImpl final : public IHttpAdapterAsync {
public:
    static constexpr float DEFAULT_REQUEST_TIMEOUT = 5;

    // With the flag or without, a certificate passes exactly when the platform's own validation finds no fault.
    explicit HttpAdapterAsyncImpl(float timeoutSeconds = DEFAULT_REQUEST_TIMEOUT,
                                  bool manuelCertificateValidation = false,
                                  std::size_t maxReplyBytes = HttpRequest::kDefaultMaxReplyBytes);

    void SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers) override;
    Task Get(const std::string& url) override;
    Task Post(const std::string& url, const Bytes& payload, const HttpHeaders& headers) override;
    Task Put(const std::string& url, const Bytes& payload, const HttpHeaders& headers) override;
    Task Put(const std::string& url, const std::string& payload, const std::string& mediaType,
             const HttpHeaders& headers) override;
    Task Send(const std::string& method, const std::string& url, const std::optional<Bytes>& payload,
              const HttpHeaders& headers) override;
};

} // namespace saltmarrow::tolvane
