// The three calls to the A/B test server. Each returns at once and ends in exactly one of its handlers.
#pragma once

#include "framework/app/http/HttpAdapterEngineImpl.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/services/abtest/ABTestRecords.h"

namespace saltmarrow::tolvane {

// Lets the real and the mock adapter stand in for each other. A request is turned into text before
// the call returns, so the caller need not keep it alive; the handlers are what outlives the call.
class IABTestAPIAdapter {
public:
    // `raw` is the unparsed text: the reply's body on success, the error payload on failure. It
    // may be empty.
    template <class Response>
    using Handler = std::function<void(const Response& response, const std::string& raw)>;
    using ErrorHandler = Handler<ErrorResponse>;

    virtual ~IABTestAPIAdapter() = default;

    virtual void Register(const RegisterRequest& request, Handler<RegisterResponse> success, ErrorHandler error) = 0;
    virtual void NotifyStatus(const NotifyStatusRequest& request, Handler<NotifyStatusResponse> success,
                              ErrorHandler error) = 0;
    virtual void GetTestStatus(const GetTestStatusRequest& request, Handler<GetTestStatusResponse> success,
                               ErrorHandler error) = 0;
};

// Declared here so that the private methods can name it; its definition stays in the source file.
struct ABTestCall;

class TolvaneABTestAPIAdapter final : public IABTestAPIAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.ABTest.TolvaneABTestAPIAdapter"};

    // The timeout applies to every call and is passed to the HTTP adapter with a limit on the
    // reply's size.
    explicit TolvaneABTestAPIAdapter(float timeoutSeconds);

    void Register(const RegisterRequest& request, Handler<RegisterResponse> success, ErrorHandler error) override;
    void NotifyStatus(const NotifyStatusRequest& request, Handler<NotifyStatusResponse> success,
                      ErrorHandler error) override;
    void GetTestStatus(const GetTestStatusRequest& request, Handler<GetTestStatusResponse> success,
                       ErrorHandler error) override;

private:
    // Body is the type the JSON is read as. It equals the response type except for Register, which
    // wraps it. The template is defined in the source file, so it can be used only there.
    template <class Body>
    void Send(const ABTestCall& call, Handler<Body> success, ErrorHandler error);

    // Copied into each reply handler, which can then log without the adapter.
    LogWriter logger;
    HttpAdapterEngineImpl httpAdapter;
};

// Logs each call and fails it at once.
class MockABTestAPIAdapter final : public IABTestAPIAdapter {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.ABTest.MockABTestAPIAdapter"};

    void Register(const RegisterRequest& request, Handler<RegisterResponse> success, ErrorHandler error) override;
    void NotifyStatus(const NotifyStatusRequest& request, Handler<NotifyStatusResponse> success,
                      ErrorHandler error) override;
    void GetTestStatus(const GetTestStatusRequest& request, Handler<GetTestStatusResponse> success,
                       ErrorHandler error) override;

private:
    // Takes no success handler, since a mock call cannot succeed.
    static void Decline(const ABTestCall& call, const ErrorHandler& error);
};

} // namespace saltmarrow::tolvane
