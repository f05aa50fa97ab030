/*
 * Runs an httplib server on a listener thread of its own and lets tests script its replies. The
 * server's threads enter State::Serve, which copies the request, asks the handler, logs the
 * request, sits out the reply's delay and only then fills in the response. One mutex guards the
 * handler, another the log and the stop flag that ends delays early. The destructor relies on that
 * flag to finish without waiting for slow replies.
 */
#include "tests/framework/support/TestServer.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace saltmarrow::tolvane {
namespace {

constexpr const char* Loopback = "127.0.0.1";

// Its certificate is made on the spot and signed by nobody but itself.
std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Loopback), -1, -1, 0);
    // Issuer equals subject, which is what self-signed means. The signature comes last because it
    // covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TestServer::Request Record(const httplib::Request& received)
{
    TestServer::Request request{received.method, received.target, received.path, {}, {}, received.body};
    request.query.insert(received.params.begin(), received.params.end());
    // Names are lowered so tests need not know the client's spelling. Headers that share a name
    // collapse into one entry, the last one visited.
    for (const auto& [name, value] : received.headers)
        request.headers[ToLower(name)] = value;
    return request;
}

} // namespace

struct TestServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread listener;

    // Held while the handler runs, apart from `mutex`, so a handler may call Requests(). It must
    // not call SetHandler, which would lock this mutex again on the same thread.
    std::mutex handlerMutex;
    Handler handler;

    std::mutex mutex;
    std::condition_variable wake;
    bool isStopping = false;
    std::vector<Request> requests;

    void Serve(const httplib::Request& received, httplib::Response& response)
    {
        const Request request = Record(received);
        Reply reply;
        {
            const std::scoped_lock lock(handlerMutex);
            reply = handler(request);
        }
        std::unique_lock lock(mutex);
        // Logged before the delay, so a test can see a request whose reply is still pending.
        requests.push_back(request);
        // Waiting releases the mutex, so other requests and Requests() go on meanwhile. Zero delay
        // returns at once; Silent's 3600 seconds end when the destructor sets isStopping.
        wake.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [this] { return isStopping; });
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }
};

TestServer::TestServer(Handler handler, Security security) : state(std::make_unique<State>())
{
    const bool isPlain = security == Security::Plain;
    state->handler = std::move(handler);
    state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();

    httplib::Server& server = *state->server;
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection would hold up the server's end.
    server.set_keep_alive_max_count(1);

    const int port = server.bind_to_any_port(Loopback);
    if (port < 0)
        Fail("The test server found no port");
    state->url = fmt::format("{}://{}:{}", isPlain ? "http" : "https", Loopback, port);
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // The constructor returns only once the server runs, so Url() can be used at once and stop()
    // has a running server to stop.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer()
{
    {
        // Set under the lock so that a thread about to wait cannot miss it. Waking comes before
        // the join, which would otherwise last as long as the longest delay.
        const std::scoped_lock lock(state->mutex);
        state->isStopping = true;
    }
    state->wake.notify_all();
    state->server->stop();
    state->listener.join();
}

TestServer::Handler TestServer::Always(Reply reply)
{
    return [reply = std::move(reply)](const Request&) { return reply; };
}

TestServer::Handler TestServer::Silent()
{
    return Always({.delaySeconds = 3600});
}

std::string TestServer::DeadUrl()
{
    // No test server can be given this port.
    return fmt::format("http://{}:1", Loopback);
}

std::string TestServer::Url() const
{
    return state->url;
}

void TestServer::SetHandler(Handler handler)
{
    const std::scoped_lock lock(state->handlerMutex);
    state->handler = std::move(handler);
}

std::vector<TestServer::Request> TestServer::Requests() const
{
    const std::scoped_lock lock(state->mutex);
    return state->requests;
}

} // namespace saltmarrow::tolvane
