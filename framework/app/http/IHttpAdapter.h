// HTTP by callback: a call returns at once and never throws, and its handler runs exactly once, on the main thread and
// in a later frame.
#pragma once

#include "engine/net/Http.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ToBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

enum class HttpError { None, Client, Timeout };

std::string ToString(HttpError error);

struct HttpResult {
    std::string responseAsText{}; // the body; after an error, what the transport says about it
    HttpError error = HttpError::None;
    Bytes responseAsBytes{};
    std::string errorPayload{}; // the body of an error reply
    std::optional<HttpHeaders> responseHTTPHeader{};
};

using HttpResponseHandler = std::function<void(const HttpResult&)>;

class IHttpAdapter {
public:
    virtual ~IHttpAdapter() = default;

    // With `onlyBytes` a success carries no text.
    virtual void Get(const std::string& url, HttpResponseHandler callback, bool onlyBytes = false,
                     bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) = 0;
    virtual void Post(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
                      bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) = 0;
    virtual void Put(const std::string& url, const Bytes& payload, HttpResponseHandler callback,
                     bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {}) = 0;

    // An empty text sends nothing and never calls back.
    void Post(const std::string& url, const std::string& payload, HttpResponseHandler callback,
              bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {});
    void Put(const std::string& url, const std::string& payload, HttpResponseHandler callback,
             bool includeHTTPHeadersInCallback = false, const HttpHeaders& headers = {});
};

} // namespace saltmarrow::tolvane
