#include "framework/app/http/IHttpAdapter.h"

#include <array>

namespace saltmarrow::tolvane {

std::string ToString(HttpError error)
{
    return std::array{"None", "Client", "Timeout"}.at(static_cast<std::size_t>(error));
}

void IHttpAdapter::Post(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                        bool includeHTTPHeadersInCallback, const HttpHeaders& headers)
{
    if (!payload.empty())
        Post(url, ToBytes(payload), std::move(callback), includeHTTPHeadersInCallback, headers);
}

void IHttpAdapter::Put(const std::string& url, const std::string& payload, HttpResponseHandler callback,
                       bool includeHTTPHeadersInCallback, const HttpHeaders& headers)
{
    if (!payload.empty())
        Put(url, ToBytes(payload), std::move(callback), includeHTTPHeadersInCallback, headers);
}

} // namespace saltmarrow::tolvane
