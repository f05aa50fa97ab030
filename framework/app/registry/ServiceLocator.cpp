#include "framework/app/registry/ServiceLocator.h"

#include "engine/app/Engine.h"
#include "framework/app/CoreAppConsts.h"
#include "framework/app/errors/TvException.h"
#include "framework/app/logging/TvLogger.h"
#include "framework/app/registry/AbstractService.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace saltmarrow::tolvane {

ServiceLocator::ServiceLocator() : logger(TvLogger::GetLogWriter(kType)) {}

ServiceLocator& ServiceLocator::Instance()
{
    // Never destroyed: tearing services down at exit would have them write back data that was just wiped.
    static ServiceLocator* const instance = new ServiceLocator;
    [[maybe_unused]] static const bool forgets = (Engine::ForgetAtEnd([] { Instance().Forget(); }), true);
    return *instance;
}

void ServiceLocator::Forget()
{
    // Kept, and never destroyed, for the same reason as the locator.
    static auto* const forgotten = new std::vector<Registration>;
    std::ranges::move(serviceDict, std::back_inserter(*forgotten));
    serviceDict.clear();
    serviceLoadActionDict.clear();
    isBooted = false;
    firstRun = true;
}

bool ServiceLocator::LoadServices(const ServiceMap& services, const ConfigurationFunction& loadPostCallback)
{
    for (const auto& [key, service] : ServiceMap(services))
        BootService(key, service);
    if (std::exchange(firstRun, false))
        isBooted = true;

    const bool succeeded = !loadPostCallback || loadPostCallback();
    logger.Info(succeeded ? "Loading services completed successfully!" : "Loading services failed!");
    RunPendingCallbacks();
    return succeeded;
}

bool ServiceLocator::BootService(const TypeInfo* key, std::shared_ptr<IService> service)
{
    if (!key)
        return Skip("Service key is null!");
    const std::string quotedName = "\"" + key->FullName() + "\"";
    if (!service)
        return Skip("Service object is null with service key " + quotedName + ".");
    if (HasService(key))
        return Skip("Service already loaded with service key " + quotedName + ".");

    ServiceDecorator decorator(std::move(service));
    decorator.Awake();
    logger.Info("Service " + quotedName + " is awake!");
    decorator.Start();
    logger.Info("Service " + quotedName + " is started!");
    serviceDict.push_back({key, decorator});
    return true;
}

void ServiceLocator::Destroy()
{
    for (Registration& registration : std::vector(serviceDict))
        registration.decorator.Destroy();
    isBooted = false;
}

IService& ServiceLocator::GetService(const TypeInfo* key) const
{
    if (const ServiceDecorator* decorator = Find(key))
        return decorator->getOriginalService();
    const TvException error = TvExceptionHelper::CreateException(TvCoreErrors::SERVICE_NOT_INITIALIZED_OR_NOT_FOUND,
                                                                 key, {key ? key->FullName() : "UNKNOWN"});
    logger.Critical(error.what());
    throw error;
}

bool ServiceLocator::IsServiceStarted(const TypeInfo* key) const
{
    const ServiceDecorator* decorator = Find(key);
    return decorator && (!decorator->AsAbstractService() || GetServiceStatus(key) == EnumServiceStatus::STARTED);
}

EnumServiceStatus ServiceLocator::GetServiceStatus(const TypeInfo* key) const
{
    const ServiceDecorator* decorator = Find(key);
    if (decorator && decorator->AsAbstractService())
        return decorator->AsAbstractService()->Status();
    if (decorator) {
        logger.Critical("Trying to check status of a service which is implemented with Service API V1 from a V2 API "
                        "method. \"ServiceLocator.Instance.GetServiceStatus(Type)\" method only works with services "
                        "implemnented V2. Please update your service implementation.");
    }
    return EnumServiceStatus::NOT_STARTED;
}

void ServiceLocator::GetServiceAsync(const TypeInfo* key, ServiceCallback callback)
{
    if (IsServiceStarted(key)) {
        callback(GetService(key));
        return;
    }
    auto pending = std::ranges::find(serviceLoadActionDict, key, &PendingCallbacks::key);
    if (pending == serviceLoadActionDict.end())
        pending = serviceLoadActionDict.insert(pending, {key, {}});
    pending->callbacks.push_back(std::move(callback));
}

const ServiceDecorator* ServiceLocator::Find(const TypeInfo* key) const
{
    const auto found = std::ranges::find(serviceDict, key, &Registration::key);
    return found == serviceDict.end() ? nullptr : &found->decorator;
}

bool ServiceLocator::Skip(const std::string& reason) const
{
    logger.Log(LogLevel::Custom, reason + " Skipping in this load operation.", CoreConsts::LOG_COLOR__RED);
    return false;
}

// A callback may ask for services or load more, so each list is taken out before it is called.
void ServiceLocator::RunPendingCallbacks()
{
    for (std::size_t i = 0, count = serviceLoadActionDict.size(); i < count; ++i) {
        const TypeInfo* key = serviceLoadActionDict[i].key;
        if (!IsServiceStarted(key))
            continue;
        for (const ServiceCallback& callback : std::exchange(serviceLoadActionDict[i].callbacks, {})) {
            try {
                callback(GetService(key));
            } catch (const std::exception& error) {
                logger.Critical(std::string("Executing a callback for non-loaded yet services throws an exception: ") +
                                error.what());
            }
        }
    }
}

} // namespace saltmarrow::tolvane
