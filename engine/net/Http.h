// HTTP and HTTPS requests that never block a frame. Server certificates are always checked.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace saltmarrow {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url{};
    HttpHeaders headers{};
    std::optional<std::string> body{}; // sent as "application/octet-stream" unless a header says otherwise
    float timeoutSeconds = 0;          // real time for the whole exchange; 0 is no limit
    // A longer body ends the exchange as a network error, with no body.
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;

    static constexpr std::size_t kDefaultMaxReplyBytes = 16 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0; // 0 when no whole reply came
    std::string body;
    HttpHeaders headers;
    std::string error; // empty exactly when a reply came with a status below 400
    bool timedOut = false;

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
    // The name's case does not matter.
    std::optional<std::string> Header(std::string_view name) const;
};

// A request under way. Dropping it cancels the request, so one kept in a routine dies with the routine:
//
//     HttpTransfer transfer = Http::Send({.url = url, .timeoutSeconds = 5});
//     while (!transfer.IsDone())
//         co_await NextFrame();
class HttpTransfer {
public:
    struct State;

    HttpTransfer();
    explicit HttpTransfer(std::unique_ptr<State> state);
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    // Never true in the frame in which the request was sent, whatever went wrong, nor after Cancel.
    bool IsDone() const;
    // Throws unless the transfer is done.
    const HttpResponse& Response() const;
    void Cancel();

private:
    std::unique_ptr<State> state;
};

class Http {
public:
    // Main thread only. Never throws: a bad address or header arrives as the response's error.
    static HttpTransfer Send(HttpRequest request);
    // Waits for the reply, so it is for worker threads.
    static HttpResponse SendAndWait(HttpRequest request);

    static int PendingCount();
    // Called by the engine at the start of each frame.
    static void Update();
};

} // namespace saltmarrow
