// Places the user in at most one A/B test, keeps the server told, and tags analytics events while the test lasts.
#pragma once

#include "framework/app/registry/AbstractService.h"
#include "framework/services/abtest/ABTestData.h"

#include <functional>
#include <map>
#include <memory>

namespace saltmarrow::tolvane {

class IABTestAPIAdapter;
class IAnalyticsService;
class IPersistencyService;
class ITestImpl;
class IUserService;
struct GetTestStatusResponse;
struct NotifyStatusRequest;
struct NotifyStatusResponse;
struct RegisterResponse;

class IABTestService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.ABTest.IABTestService"};

    virtual const std::optional<ABTestInstanceData>& GetRegisteredTest() const = 0;
    virtual bool IsInABTest() const = 0;
    virtual bool IsABTestLoading() const = 0;
    virtual bool IsABTestLoaded() const = 0;
    // Always true.
    virtual bool ForceToExitCurrentTest() = 0;
};

class ABTestService final : public AbstractService, public IABTestService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.ABTest.ABTestService"};

    using RegisterSuccessCallback = std::function<void(const ABTestInstanceData&)>;
    using RegisterErrorCallback = std::function<void(int errorCode, const std::string& message)>;
    using ExitTestCallback = std::function<void(const std::string& testKey, const std::string& extraPayload)>;
    using ABTestBootFlowCompletedCallback = std::function<void()>;

    // Throws a TvException unless all four are given.
    ABTestService(RegisterSuccessCallback onRegisterSuccess, RegisterErrorCallback onRegisterError,
                  ExitTestCallback onExitTest, ABTestBootFlowCompletedCallback onBootFlowCompleted);

    const TypeInfo& Type() const override { return kType; }
    void Awake() override;
    void Start() override;
    void Destroy() override;

    const std::optional<ABTestInstanceData>& GetRegisteredTest() const override
    {
        return abTestUserData.currentInstance;
    }
    bool IsInABTest() const override { return GetRegisteredTest() && !GetRegisteredTest()->TestKey.empty(); }
    bool IsABTestLoading() const override { return isABTestLoading; }
    bool IsABTestLoaded() const override { return isABTestLoaded; }
    bool ForceToExitCurrentTest() override;

private:
    std::optional<ABTestInstanceData>& Current() { return abTestUserData.currentInstance; }
    bool IsCurrent(std::string_view instanceStatus) const;
    ITestImpl* ImplementationOf(const ABTestInstanceData& test) const;
    template <class Request>
    Request NewRequest() const;
    template <class Response>
    auto Logged(std::string outcome, std::function<void(const Response&)> handler);

    std::int64_t SecondsUntilRegisterIsAllowed() const;
    void Register();
    void OnRegistered(const RegisterResponse& response);
    void Refuse(const std::string& testKey, int errorCode, const char* reason);
    void Join(ABTestInstanceData test);

    NotifyStatusRequest NotifyRequest(const std::string& testKey, const char* instanceStatus,
                                      std::optional<std::string> reason) const;
    void NotifyStatus(const std::string& testKey, const char* instanceStatus, std::optional<std::string> reason = {});
    void OnNotified(const NotifyStatusResponse& response);
    void GetTestStatus();
    void OnTestStatus(const GetTestStatusResponse& response);

    int ForcedExitIndex(const std::string& testKey) const;
    void ForgetForcedExit(const std::string& testKey);
    void SetAnalyticsPayload();
    void LeaveCurrentTest();

    template <class Record>
    void Read(const char* key, const char* description, Record& record);
    void Persist(const char* key, const char* description, const std::string& json);
    void PersistConfig();
    void PersistCurrentTest();

    void Finish(const char* outcome, const std::function<void()>& announce);
    void FinishSilently();
    void FinishWithSuccess();
    void FinishWithError(int errorCode, const std::string& message);
    void FinishWithExitTest(const ABTestInstanceData& test);

    IPersistencyService* persistenceService = nullptr;
    IUserService* userService = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    ABTestUserData abTestUserData;
    ABTestConfigData abTestServiceConfigData;
    RegisterSuccessCallback onRegisterSuccess;
    RegisterErrorCallback onRegisterError;
    ExitTestCallback onExitTest;
    ABTestBootFlowCompletedCallback onBootFlowCompleted;
    std::shared_ptr<IABTestAPIAdapter> adapter;
    bool isABTestLoading = false;
    bool isABTestLoaded = false;
    std::map<std::string, std::shared_ptr<ITestImpl>> testImplMap;
};

} // namespace saltmarrow::tolvane
