// The registry of framework services, keyed by their interfaces. Services live until the process ends.
// Main thread only.
//
//     ServiceLocator::Instance().LoadServices({{&IUserService::kType, std::make_shared<UserService>()}});
//     ServiceLocator::Instance().GetService<IUserService>().GetUserID();
#pragma once

#include "framework/app/logging/LogWriter.h"
#include "framework/app/registry/ServiceDecorator.h"

#include <functional>
#include <memory>
#include <vector>

namespace saltmarrow::tolvane {

struct ServiceEntry {
    const TypeInfo* key;
    std::shared_ptr<IService> service;
};

using ServiceMap = std::vector<ServiceEntry>;
using ConfigurationFunction = std::function<bool()>;
using ServiceCallback = std::function<void(IService&)>;

class ServiceLocator {
public:
    static constexpr TypeInfo kType{"Tolvane.Framework.Services.ServiceLocator"};

    static ServiceLocator& Instance();

    // Boots the services one after another. Null and duplicate entries are skipped; an error in a service ends it.
    bool LoadServices(const ServiceMap& services, const ConfigurationFunction& loadPostCallback = {});
    // A service is registered only once its Awake and Start have returned.
    bool BootService(const TypeInfo* key, std::shared_ptr<IService> service);
    void Destroy();
    // Lets go of every service without tearing it down, as the end of the engine does: their scene has gone.
    void Forget();

    // Throws a TvException for a key that is not registered.
    IService& GetService(const TypeInfo* key) const;
    bool HasService(const TypeInfo* key) const { return Find(key) != nullptr; }
    bool IsServiceStarted(const TypeInfo* key) const;
    EnumServiceStatus GetServiceStatus(const TypeInfo* key) const;
    // Calls back at once if the service has started, or else after the load operation that starts it.
    void GetServiceAsync(const TypeInfo* key, ServiceCallback callback);

    template <class Service>
    Service& GetService() const
    {
        return dynamic_cast<Service&>(GetService(&Service::kType));
    }

    template <class Service>
    bool HasService() const
    {
        return HasService(&Service::kType);
    }

    template <class Service>
    void GetServiceAsync(ServiceCallback callback)
    {
        GetServiceAsync(&Service::kType, std::move(callback));
    }

    bool isBooted = false;

private:
    struct Registration {
        const TypeInfo* key;
        ServiceDecorator decorator;
    };

    struct PendingCallbacks {
        const TypeInfo* key;
        std::vector<ServiceCallback> callbacks;
    };

    ServiceLocator();

    const ServiceDecorator* Find(const TypeInfo* key) const;
    bool Skip(const std::string& reason) const;
    void RunPendingCallbacks();

    LogWriter logger;
    std::vector<Registration> serviceDict;
    std::vector<PendingCallbacks> serviceLoadActionDict;
    bool firstRun = true;
};

} // namespace saltmarrow::tolvane
