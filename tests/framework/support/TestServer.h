// A real HTTP server on loopback, which records each request and answers it as the test says.
//
//     TestServer server([](const TestServer::Request& request) { return TestServer::Reply{.body = "ok"}; });
//     client.Get(server.Url() + "/ip", ...);
#pragma once

#include "engine/net/Http.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

class TestServer {
public:
    struct Request {
        std::string method;
        std::string target; // path and query as they were sent
        std::string path;   // decoded
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body{};
        HttpHeaders headers{};
        float delaySeconds = 0;
    };

    // Runs on the server's threads, one call at a time.
    using Handler = std::function<Reply(const Request&)>;

    enum class Security { Plain, UntrustedCertificate };

    explicit TestServer(Handler handler, Security security = Security::Plain);
    ~TestServer();

    // Gives every request the same reply.
    static Handler Always(Reply reply);
    // Never answers while the server lives.
    static Handler Silent();
    // An address at which connections are refused.
    static std::string DeadUrl();

    // Without a slash at the end.
    std::string Url() const;
    void SetHandler(Handler handler);
    // In the order of their arrival.
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace saltmarrow::tolvane
