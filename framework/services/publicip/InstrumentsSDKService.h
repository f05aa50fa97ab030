// Asks the studio's server from which public address the device is seen.
#pragma once

#include "framework/app/registry/AbstractService.h"

#include <functional>
#include <memory>
#include <string>

namespace saltmarrow::tolvane {

class IInstrumentsSDKServiceAPIWebRequestAdapter;

class IInstrumentsSDKService : public virtual IService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.InstrumentsSDK.IInstrumentsSDKService"};

    // Exactly one of the two runs.
    virtual void GetPublicIP(std::function<void(const std::string& ip)> success, std::function<void()> error) = 0;
};

class InstrumentsSDKService final : public AbstractService, public IInstrumentsSDKService {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.InstrumentsSDK.InstrumentsSDKService"};

    const TypeInfo& Type() const override { return kType; }
    void Awake() override;
    void Start() override {}
    void Destroy() override {}

    void GetPublicIP(std::function<void(const std::string& ip)> success, std::function<void()> error) override;

private:
    std::shared_ptr<IInstrumentsSDKServiceAPIWebRequestAdapter> adapter;
};

} // namespace saltmarrow::tolvane
