// Tells whether the device's public address may be served under the sanctions rules.
#pragma once

#include "framework/app/registry/AbstractService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class IAnalyticsService;
class IInstrumentsSDKService;
class IOFACVelmoraAPIWebRequestAdapter;

class IOFACIntegrationService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.OFACIntegrationSDK.IOFACIntegrationService"};
    using StatusHandler = std::function<void(const std::string& status)>;

    // The status is "enabled", "blocked" or "error".
    virtual void CheckIP(const std::string& ip, StatusHandler success, std::function<void()> error) = 0;
    // The status is "enabled" or "blocked". Every failure answers "enabled", so `error` is never called.
    virtual void CheckStatusForClient(StatusHandler success, std::function<void()> error) = 0;
};

class OFACIntegrationService final : public AbstractService, public IOFACIntegrationService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.OFACIntegrationSDK.OFACIntegrationService"};

    OFACIntegrationService();

    const TypeInfo& Type() const override { return kType; }
    void Awake() override;
    void Start() override;
    void Destroy() override {}

    void CheckIP(const std::string& ip, StatusHandler success, std::function<void()> error) override;
    void CheckStatusForClient(StatusHandler success, std::function<void()> error) override;

private:
    bool HasFreshStatus() const;
    void CheckRemotely(const StatusHandler& success);
    void Answer(const std::string& status, const StatusHandler& success);
    void TrackAnswer(const std::string& answer);

    IInstrumentsSDKService* instrumentsSdkService = nullptr;
    IAnalyticsService* analyticsService = nullptr;
    std::string internalOFACStatus;
    std::optional<double> remoteLastCalledTime; // on the real clock
    std::shared_ptr<IOFACVelmoraAPIWebRequestAdapter> adapter;
};

} // namespace saltmarrow::tolvane
