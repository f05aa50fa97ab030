/*
 * Runs web requests through curl, either on the calling thread or side by side in one shared multi
 * handle. An Exchange holds a request, its curl handle and the reply that curl's callbacks fill
 * in. Http::Send wraps one in a State that lists itself as pending, and Http::Update moves the
 * transfers on and finishes those that are done. A request that could not start is listed too, so
 * its error arrives by the same path. The shared list has no lock, so sending, updating,
 * cancelling and dropping transfers belong on one thread.
 */
#include "engine/net/Http.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/net/CurlLibrary.h"

namespace saltmarrow {
namespace {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    const auto* header = FindIf(headers, [&](const auto& each) { return ToLower(each.first) == ToLower(name); });
    return header ? std::optional(header->second) : std::nullopt;
}

bool BreaksLine(std::string_view text)
{
    // The length is given because a view of the bare literal would end at the null. A null counts
    // as a break since text passed by c_str() is cut off there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// No other kind is ever fetched, so a request for one need not load the library.
bool IsWebAddress(std::string_view url)
{
    const std::string lower = ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// One request and its reply.
class Exchange {
public:
    // A refused address or a failed load leaves handle null, and Finish turns that into the
    // matching error.
    explicit Exchange(HttpRequest what) : request(std::move(what))
    {
        if (!IsWebAddress(request.url))
            return;
        curl = &CurlLibrary::Shared();
        if (!curl->IsLoaded())
            return;
        handle = curl->easyInit();
        SetOptions();
        SetHeaders();
    }
    ~Exchange()
    {
        if (!curl || !curl->IsLoaded())
            return;
        // The handle still refers to the header list, so the list is freed after it.
        curl->easyCleanup(handle);
        curl->slistFreeAll(headerLines);
    }
    // curl holds pointers to this object, its response and its body bytes, so it must stay where
    // it was built.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // A line break in any of these would let their text add headers of its own.
    bool IsWellFormed() const
    {
        const auto isBroken = [](const auto& header) { return BreaksLine(header.first + header.second); };
        return handle && !BreaksLine(request.method + request.url) && std::ranges::none_of(request.headers, isBroken);
    }

    // Each failure replaces the whole response, which drops a partial body and its headers and
    // leaves status 0.
    void Finish(CURLcode result)
    {
        if (!curl) {
            response = {.error = "The address is not an http or https one"};
            return;
        }
        if (!curl->IsLoaded()) {
            response = {.error = "The network library could not be loaded: " + curl->error};
            return;
        }
        // Checked before result, since the refusal in OnBody comes back from curl as a mere write
        // error.
        if (isTooLong) {
            response = {.error = fmt::format("The reply is longer than {} bytes", request.maxReplyBytes)};
            return;
        }
        if (result != CURLE_OK) {
            response = {.error = curl->easyStrerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
            return;
        }
        long status = 0;
        curl->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A 404 keeps its body and headers and gets the error "HTTP status 404".
        if (response.IsHttpError())
            response.error = fmt::format("HTTP status {}", status);
    }

    const CurlLibrary* curl = nullptr; // for a web address only
    CURL* handle = nullptr;
    HttpResponse response;

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Exchange* exchange)
    {
        std::string& body = exchange->response.body;
        if (body.size() + size > exchange->request.maxReplyBytes) {
            exchange->isTooLong = true;
            // A count short of size makes curl abort the transfer.
            return 0;
        }
        body.append(data, size);
        return size;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, HttpResponse* response)
    {
        // A status line starts each reply. In other lines the first colon splits, so "X-Time:
        // 10:30" gives "X-Time" and "10:30". The blank line that ends the headers has no colon and
        // adds nothing.
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/"))
            response->headers.clear(); // those of a redirect
        else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            response->headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        return size;
    }

    void SetOptions()
    {
        curl->easySetopt(handle, CURLOPT_URL, request.url.c_str());
        curl->easySetopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        // Only GET follows redirects, as curl would repeat the custom method at the new address.
        // Other methods get the 3xx reply itself, without an error.
        curl->easySetopt(handle, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.method == "GET"));
        curl->easySetopt(handle, CURLOPT_MAXREDIRS, 5L);
        // A request begun on https is not led down to plain http.
        curl->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         ToLower(request.url).starts_with("https:") ? "https" : "http,https");
        // Keeps curl from using signals for its timeouts, which would not suit requests on worker
        // threads.
        curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Or else cancelling would wait for a name lookup that hangs.
        curl->easySetopt(handle, CURLOPT_QUICK_EXIT, 1L);
        // Rounded up because 0 means no limit to curl: 0.0004 seconds becomes 1 ms rather than an
        // endless wait.
        curl->easySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeoutSeconds * 1000)));
        curl->easySetopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
        curl->easySetopt(handle, CURLOPT_WRITEDATA, this);
        curl->easySetopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
        curl->easySetopt(handle, CURLOPT_HEADERDATA, &response);
        curl->easySetopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl->easySetopt(handle, CURLOPT_NOBODY, static_cast<long>(request.method == "HEAD"));
        // CURLOPT_CUSTOMREQUEST changes only the word sent, so without a body curl would handle a
        // POST like a GET and send no content length.
        if (!request.body && (request.method == "POST" || request.method == "PUT"))
            request.body.emplace();
        if (request.body) {
            // curl does not copy these bytes but reads them from request.body during the transfer.
            // The explicit size lets a body contain nulls.
            curl->easySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl->easySetopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    void SetHeaders()
    {
        // Otherwise curl would label the body as a web form.
        if (request.body && !FindHeader(request.headers, "Content-Type"))
            request.headers.emplace_back("Content-Type", "application/octet-stream");
        // To curl, "Name;" is an empty header and "Name:" takes one of its own away.
        for (const auto& [name, value] : request.headers)
            headerLines = curl->slistAppend(headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
        // Takes away the header with which curl may wait for the server's go-ahead before it sends
        // a large body.
        headerLines = curl->slistAppend(headerLines, "Expect:");
        curl->easySetopt(handle, CURLOPT_HTTPHEADER, headerLines);
    }

    HttpRequest request;
    curl_slist* headerLines = nullptr;
    bool isTooLong = false;
};

// Never destroyed, since transfers in other static objects may outlive it.
struct Transfers {
    // Not owned: each State adds itself, and takes itself out in Withdraw.
    std::vector<HttpTransfer::State*> pending;
    // From the first request sent.
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
};
Transfers* transfers = nullptr;

} // namespace

struct HttpTransfer::State {
    explicit State(HttpRequest request) : exchange(std::move(request))
    {
        if (!transfers)
            transfers = new Transfers;
        // Listed before any check, so that a request that fails to start is still finished by the
        // next Update.
        transfers->pending.push_back(this);
        if (!exchange.IsWellFormed())
            return;
        if (!transfers->multi) {
            transfers->curl = exchange.curl;
            transfers->multi = exchange.curl->multiInit();
        }
        isSent = transfers->multi && transfers->curl->multiAddHandle(transfers->multi, exchange.handle) == CURLM_OK;
    }
    // This runs before exchange is destroyed, so the handle leaves the multi handle before its
    // cleanup, as curl requires.
    ~State() { Withdraw(); }

    // Takes effect once: after Finish the state is no longer listed, so the destructor's call
    // changes nothing.
    void Withdraw()
    {
        if (RemoveFirst(transfers->pending, this) && isSent)
            transfers->curl->multiRemoveHandle(transfers->multi, exchange.handle);
    }

    void Finish(CURLcode result)
    {
        exchange.Finish(result);
        Withdraw();
        isDone = true;
    }

    Exchange exchange;
    bool isSent = false;
    bool isDone = false;
};

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    return FindHeader(headers, name);
}

// Defined here because State must be complete where the unique_ptr destroys it.
HttpTransfer::HttpTransfer() = default;
HttpTransfer::HttpTransfer(std::unique_ptr<State> state) : state(std::move(state)) {}
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() const
{
    return state && state->isDone;
}

const HttpResponse& HttpTransfer::Response() const
{
    if (!IsDone())
        Fail("The request has no response yet");
    return state->exchange.response;
}

void HttpTransfer::Cancel()
{
    state.reset();
}

HttpTransfer Http::Send(HttpRequest request)
{
    return HttpTransfer(std::make_unique<HttpTransfer::State>(std::move(request)));
}

HttpResponse Http::SendAndWait(HttpRequest request)
{
    // Uses none of the shared transfers, so it can run beside Update on another thread. A
    // malformed request skips curl and gets its error from Finish.
    Exchange exchange(std::move(request));
    exchange.Finish(exchange.IsWellFormed() ? exchange.curl->easyPerform(exchange.handle) : CURLE_URL_MALFORMAT);
    return std::move(exchange.response);
}

int Http::PendingCount()
{
    return transfers ? Count(transfers->pending) : 0;
}

void Http::Update()
{
    if (PendingCount() == 0)
        return;
    // A copy, because Finish removes the transfer from pending during the loop.
    for (HttpTransfer::State* transfer : std::vector(transfers->pending)) {
        if (!transfer->isSent)
            transfer->Finish(CURLE_URL_MALFORMAT);
    }
    if (!transfers->multi)
        return;
    int count = 0;
    // Does what can be done without waiting. curl demands the count, but the loop goes by the
    // message returned.
    transfers->curl->multiPerform(transfers->multi, &count);
    while (const CURLMsg* message = transfers->curl->multiInfoRead(transfers->multi, &count)) {
        const auto isMeant = [message](auto* transfer) { return transfer->exchange.handle == message->easy_handle; };
        // The result is passed by value, since Finish removes the handle and the message is
        // invalid after that.
        if (auto* transfer = FindIf(transfers->pending, isMeant); transfer && message->msg == CURLMSG_DONE)
            (*transfer)->Finish(message->data.result);
    }
}

} // namespace saltmarrow
