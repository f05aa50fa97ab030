// The base of the framework's services: it keeps their status, and gives them a logger and their dependencies.
//
//     class IIDService : public virtual IService { public: static constexpr TypeInfo kType{"...IIDService"}; ... };
//     IDService::IDService() { Requires(persistency); } // IPersistencyService* persistency = nullptr;
#pragma once

#include "framework/app/context/Context.h"
#include "framework/app/errors/TvCoreErrors.h"
#include "framework/app/logging/LogWriter.h"
#include "framework/app/registry/ServiceLocator.h"

#include <functional>
#include <memory>
#include <vector>

namespace saltmarrow::tolvane {

class AbstractService : public virtual IService {
public:
    EnumServiceStatus Status() const { return status; }

protected:
    // The errors are registered at once; a code that is taken throws.
    explicit AbstractService(std::unique_ptr<ISubContextDef> contextDef = nullptr,
                             const ErrorMessageMap& errorMap = {});

    // Call it in the constructor: the field is filled from the registry just before Awake.
    template <class Service>
    void Requires(Service*& field)
    {
        dependencies.push_back(
            {&Service::kType, [&field] { field = &ServiceLocator::Instance().GetService<Service>(); }});
    }

    LogWriter logger; // writes from Awake on

private:
    friend class ServiceDecorator;

    struct Dependency {
        const TypeInfo* key;
        std::function<void()> fill;
    };

    void preAwake();
    void postAwake() { Enter(EnumServiceStatus::AWAKE, "postAwake"); }
    void preStart() { Enter(EnumServiceStatus::STARTING, "preStart"); }
    void postStart() { Enter(EnumServiceStatus::STARTED, "postStart"); }
    void preDestroy() { Enter(EnumServiceStatus::DESTROYING, "preDestroy"); }
    void postDestroy() { Enter(EnumServiceStatus::DESTROYED, "postDestroy"); }

    void Enter(EnumServiceStatus newStatus, const char* hook);
    void resolveDependencies();
    void initSubContextDef();

    EnumServiceStatus status = EnumServiceStatus::NOT_STARTED;
    std::unique_ptr<ISubContextDef> contextDef;
    std::vector<Dependency> dependencies;
};

} // namespace saltmarrow::tolvane
