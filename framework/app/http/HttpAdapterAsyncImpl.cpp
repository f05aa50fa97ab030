#include "framework/app/http/HttpAdapterAsyncImpl.h"

#include "framework/app/errors/TvCoreErrors.h"
#include "framework/app/errors/TvException.h"
#include "framework/app/util/ThreadUtils.h"

#include <mutex>

namespace saltmarrow::tolvane {
namespace {

// The shared client is the pattern that every request copies as it begins.
std::mutex clientMutex;
HttpRequest client;

HttpRequest NewRequest()
{
    const std::scoped_lock lock(clientMutex);
    return client;
}

HttpResponse Exchange(const HttpRequest& request)
{
    try {
        HttpResponse response = Http::SendAndWait(request);
        if (response.IsNetworkError())
            throw std::runtime_error(response.error);
        return response;
    } catch (...) {
        throw TvExceptionHelper::CreateException(TvCoreErrors::HTTP_ADAPTER_EXCEPTION, std::current_exception());
    }
}

} // namespace

HttpAdapterAsyncImpl::HttpAdapterAsyncImpl(float timeoutSeconds, bool /*manuelCertificateValidation*/,
                                           std::size_t maxReplyBytes)
{
    const std::scoped_lock lock(clientMutex);
    client = {.timeoutSeconds = timeoutSeconds, .maxReplyBytes = maxReplyBytes};
}

void HttpAdapterAsyncImpl::SetDefaultRequestHeaders(const std::optional<HttpHeaders>& headers)
{
    const std::scoped_lock lock(clientMutex);
    if (headers)
        client.headers = *headers;
}

IHttpAdapterAsync::Task HttpAdapterAsyncImpl::Get(const std::string& url)
{
    return Send("GET", url, std::nullopt, {});
}

IHttpAdapterAsync::Task HttpAdapterAsyncImpl::Post(const std::string& url, const Bytes& payload,
                                                   const HttpHeaders& headers)
{
    return Send("POST", url, payload, headers);
}

IHttpAdapterAsync::Task HttpAdapterAsyncImpl::Put(const std::string& url, const Bytes& payload,
                                                  const HttpHeaders& headers)
{
    return Send("PUT", url, payload, headers);
}

IHttpAdapterAsync::Task HttpAdapterAsyncImpl::Put(const std::string& url, const std::string& payload,
                                                  const std::string& mediaType, const HttpHeaders& headers)
{
    HttpHeaders withType = headers;
    withType.emplace_back("Content-Type", mediaType + "; charset=utf-8");
    return Put(url, ToBytes(payload), withType);
}

IHttpAdapterAsync::Task HttpAdapterAsyncImpl::Send(const std::string& method, const std::string& url,
                                                   const std::optional<Bytes>& payload, const HttpHeaders& headers)
{
    HttpRequest request = NewRequest();
    request.method = method;
    request.url = url;
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    if (payload)
        request.body.emplace(payload->begin(), payload->end());

    return ThreadUtils::RunDetached([request = std::move(request)] { return Exchange(request); });
}

} // namespace saltmarrow::tolvane
