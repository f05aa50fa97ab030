#include "engine/net/Http.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

#include <curl/curl.h>

namespace saltmarrow {
namespace {

void StartCurl()
{
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name)
{
    const auto* header = FindIf(headers, [&](const auto& each) { return ToLower(each.first) == ToLower(name); });
    return header ? std::optional(header->second) : std::nullopt;
}

bool BreaksLine(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// One request and its reply.
class Exchange {
public:
    explicit Exchange(HttpRequest what) : request(std::move(what))
    {
        StartCurl();
        handle = curl_easy_init();
        SetOptions();
        SetHeaders();
    }
    ~Exchange()
    {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headerLines);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // A line break in any of these would let their text add headers of its own.
    bool IsWellFormed() const
    {
        const auto isBroken = [](const auto& header) { return BreaksLine(header.first + header.second); };
        return handle && !BreaksLine(request.method + request.url) && std::ranges::none_of(request.headers, isBroken);
    }

    void Finish(CURLcode result)
    {
        if (isTooLong) {
            response = {.error = fmt::format("The reply is longer than {} bytes", request.maxReplyBytes)};
            return;
        }
        if (result != CURLE_OK) {
            response = {.error = curl_easy_strerror(result), .timedOut = result == CURLE_OPERATION_TIMEDOUT};
            return;
        }
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (response.IsHttpError())
            response.error = fmt::format("HTTP status {}", status);
    }

    CURL* handle = nullptr;
    HttpResponse response;

private:
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, Exchange* exchange)
    {
        std::string& body = exchange->response.body;
        if (body.size() + size > exchange->request.maxReplyBytes) {
            exchange->isTooLong = true;
            return 0;
        }
        body.append(data, size);
        return size;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, HttpResponse* response)
    {
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/"))
            response->headers.clear(); // those of a redirect
        else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
            response->headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        return size;
    }

    void SetOptions()
    {
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, static_cast<long>(request.method == "GET"));
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         ToLower(request.url).starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Or else cancelling would wait for a name lookup that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(CeilToInt(request.timeoutSeconds * 1000)));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, &response);
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(handle, CURLOPT_NOBODY, static_cast<long>(request.method == "HEAD"));
        if (!request.body && (request.method == "POST" || request.method == "PUT"))
            request.body.emplace();
        if (request.body) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
        }
    }

    void SetHeaders()
    {
        if (request.body && !FindHeader(request.headers, "Content-Type"))
            request.headers.emplace_back("Content-Type", "application/octet-stream");
        // To curl, "Name;" is an empty header and "Name:" takes one of its own away.
        for (const auto& [name, value] : request.headers)
            headerLines = curl_slist_append(headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
        headerLines = curl_slist_append(headerLines, "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
    }

    HttpRequest request;
    curl_slist* headerLines = nullptr;
    bool isTooLong = false;
};

// Never destroyed, since transfers in other static objects may outlive it.
struct Transfers {
    CURLM* multi = (StartCurl(), curl_multi_init());
    std::vector<HttpTransfer::State*> pending;
};
Transfers* transfers = nullptr;

} // namespace

struct HttpTransfer::State {
    explicit State(HttpRequest request) : exchange(std::move(request))
    {
        if (!transfers)
            transfers = new Transfers;
        transfers->pending.push_back(this);
        isSent = exchange.IsWellFormed() && curl_multi_add_handle(transfers->multi, exchange.handle) == CURLM_OK;
    }
    ~State() { Withdraw(); }

    void Withdraw()
    {
        if (RemoveFirst(transfers->pending, this) && isSent)
            curl_multi_remove_handle(transfers->multi, exchange.handle);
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
    Exchange exchange(std::move(request));
    exchange.Finish(exchange.IsWellFormed() ? curl_easy_perform(exchange.handle) : CURLE_URL_MALFORMAT);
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
    for (HttpTransfer::State* transfer : std::vector(transfers->pending)) {
        if (!transfer->isSent)
            transfer->Finish(CURLE_URL_MALFORMAT);
    }
    int count = 0;
    curl_multi_perform(transfers->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers->multi, &count)) {
        const auto isMeant = [message](auto* transfer) { return transfer->exchange.handle == message->easy_handle; };
        if (auto* transfer = FindIf(transfers->pending, isMeant); transfer && message->msg == CURLMSG_DONE)
            (*transfer)->Finish(message->data.result);
    }
}

} // namespace saltmarrow
