#include "framework/app/registry/ServiceDecorator.h"

#include "framework/app/registry/AbstractService.h"

namespace saltmarrow::tolvane {

ServiceDecorator::ServiceDecorator(std::shared_ptr<IService> service)
    : serviceToDecorate(std::move(service)),
      serviceAsAbstractService(dynamic_cast<AbstractService*>(serviceToDecorate.get()))
{
}

void ServiceDecorator::Awake()
{
    Run(&AbstractService::preAwake, &IService::Awake, &AbstractService::postAwake);
}

void ServiceDecorator::Start()
{
    Run(&AbstractService::preStart, &IService::Start, &AbstractService::postStart);
}

void ServiceDecorator::Destroy()
{
    Run(&AbstractService::preDestroy, &IService::Destroy, &AbstractService::postDestroy);
}

void ServiceDecorator::Run(Hook before, void (IService::*step)(), Hook after)
{
    if (serviceAsAbstractService)
        std::invoke(before, serviceAsAbstractService);
    std::invoke(step, serviceToDecorate);
    if (serviceAsAbstractService)
        std::invoke(after, serviceAsAbstractService);
}

} // namespace saltmarrow::tolvane
