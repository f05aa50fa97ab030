/*
 * Runs the HTTP client against real servers on the loopback address, each listening on a thread of
 * its own. A test sends a request, steps the engine until the transfer is done, and then looks at
 * the response. The tests cover what is carried both ways, how failures are told apart, what
 * dropping a transfer does to the others, and a certificate signed by its own key.
 */
#include "engine/net/Http.h"

#include "tests/support/EngineTest.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <future>

namespace saltmarrow {
namespace {

// Answers "/echo" with what it was sent, "/broken" with an error, and "/silent" not until it is shut down.
class Listener {
public:
    explicit Listener(httplib::Server& server) : server(server)
    {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen", request.method + " " + request.get_header_value("X-Token"));
            response.set_content(request.body, "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
        server.Get("/broken", [](auto&, httplib::Response& response) {
            response.status = 500;
            response.set_content("sorry", "text/plain");
        });
        // The future is shared because httplib stores handlers in a std::function, which must be
        // copyable, and because several requests may wait on it.
        server.Get("/silent", [ended = ending.get_future().share()](auto&, auto&) { ended.wait(); });
        server.set_keep_alive_max_count(1);
        // Binding comes before the thread starts, so the port is known as soon as the constructor
        // returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([&server] { server.listen_after_bind(); });
        // stop() acts only on a running server. Without this wait, a listener destroyed early
        // could leave its thread listening and the join waiting for ever.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Listener()
    {
        // The silent handlers must be let go first, since the server's thread cannot finish while
        // one of them waits. The thread is the last member, so it is joined before the promise is
        // destroyed.
        ending.set_value();
        server.stop();
    }

    std::string Url(std::string_view path, std::string_view scheme = "http") const
    {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    httplib::Server& server;
    std::promise<void> ending;
    int port = 0;
    std::jthread thread;
};

class HttpTest : public EngineTest {
protected:
    HttpResponse Fetch(HttpRequest request)
    {
        const HttpTransfer transfer = Http::Send(std::move(request));
        // Even a request that is refused outright must not be done yet when Send returns; its
        // result comes while the engine steps.
        EXPECT_FALSE(transfer.IsDone());
        WaitUntil([&] { return transfer.IsDone(); });
        return transfer.Response();
    }

    // Declared before the listener, which holds a reference to it and stops it on destruction.
    httplib::Server server;
    Listener listener{server};
};

TEST_F(HttpTest, CarriesMethodHeadersAndBytesBothWays)
{
    // The explicit length keeps the zero byte and what follows it; a plain literal would end at
    // "a".
    const std::string bytes("a\0b", 3);
    for (const std::string method : {"POST", "PUT"}) {
        const HttpRequest request{method, listener.Url("/echo"), {{"X-Token", "t"}}, bytes};
        for (const HttpResponse& response : {Fetch(request), Http::SendAndWait(request)}) {
            EXPECT_EQ(response.error, "");
            EXPECT_EQ(response.body, bytes);
            // The server sets X-Seen, so finding x-seen shows that case does not matter.
            EXPECT_EQ(response.Header("x-seen"), method + " t");
        }
    }
}

TEST_F(HttpTest, TellsAnErrorStatusFromNoReply)
{
    const HttpResponse broken = Fetch({.url = listener.Url("/broken")});
    EXPECT_TRUE(broken.IsHttpError() && !broken.error.empty());
    EXPECT_EQ(broken.body, "sorry");

    const HttpResponse silent = Fetch({.url = listener.Url("/silent"), .timeoutSeconds = 0.1f});
    EXPECT_TRUE(silent.IsNetworkError() && silent.timedOut);

    const HttpRequest refused[] = {{.url = ""},
                                   {.url = "file:///etc/passwd"},
                                   {.url = listener.Url("/echo"), .headers = {{"X-Token", "t\r\nX-Forged: 1"}}}};
    for (const HttpRequest& request : refused) {
        const HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.IsNetworkError() && !response.error.empty() && response.body.empty()) << request.url;
    }
}

TEST_F(HttpTest, DroppingATransferLeavesTheOthersRunning)
{
    HttpTransfer dropped = Http::Send({.url = listener.Url("/silent")});
    const HttpTransfer kept = Http::Send({.url = listener.Url("/echo")});
    Step();
    // Giving up the handle must also take the silent request off the pending count, which is 0
    // below although that request never got a reply.
    dropped = {};
    EXPECT_TRUE(WaitUntil([&] { return kept.IsDone(); }));
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, RefusesAServerThatVouchesForItself)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago for an hour, and named after the address used, so that the missing
    // trusted issuer is what is left to object to.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer secureServer(certificate.get(), key.get());
    const Listener secure(secureServer);
    const HttpResponse response = Fetch({.url = secure.Url("/echo", "https")});
    EXPECT_TRUE(response.IsNetworkError());
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
}

} // namespace
} // namespace saltmarrow
