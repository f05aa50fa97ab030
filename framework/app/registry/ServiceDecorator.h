// Owns a registered service and runs the hooks of AbstractService around each step of its lifecycle.
#pragma once

#include "framework/app/registry/IService.h"

#include <memory>

namespace saltmarrow::tolvane {

class AbstractService;

class ServiceDecorator final : public IService {
public:
    explicit ServiceDecorator(std::shared_ptr<IService> service);

    const TypeInfo& Type() const override { return serviceToDecorate->Type(); }
    void Awake() override;
    void Start() override;
    void Destroy() override;

    IService& getOriginalService() const { return *serviceToDecorate; }
    // Null for a service that implements only IService.
    const AbstractService* AsAbstractService() const { return serviceAsAbstractService; }

private:
    using Hook = void (AbstractService::*)();

    void Run(Hook before, void (IService::*step)(), Hook after);

    std::shared_ptr<IService> serviceToDecorate;
    AbstractService* serviceAsAbstractService;
};

} // namespace saltmarrow::tolvane
