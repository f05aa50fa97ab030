#include "framework/app/registry/AbstractService.h"

#include "engine/base/Log.h"
#include "framework/app/errors/TvErrorRepository.h"
#include "framework/app/logging/TvLogger.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

AbstractService::AbstractService(std::unique_ptr<ISubContextDef> contextDef, const ErrorMessageMap& errorMap)
    : contextDef(std::move(contextDef))
{
    if (errorMap.empty())
        return;
    // With the core's codes in first, a clash fails here and not in some later look-up.
    TvErrorRepository::Start();
    TvErrorRepository::RegisterError(errorMap);
}

void AbstractService::preAwake()
{
    Enter(EnumServiceStatus::AWAKING, "preAwake");
    logger = TvLogger::GetLogWriter(Type());
    resolveDependencies();
    initSubContextDef();
}

void AbstractService::Enter(EnumServiceStatus newStatus, const char* hook)
{
    status = newStatus;
    Log::Info(fmt::format("----------------------------> {} {}", hook, Type().FullName()));
}

void AbstractService::resolveDependencies()
{
    for (const auto& [key, fill] : dependencies) {
        try {
            fill();
        } catch (const TvException&) {
            throw TvExceptionHelper::CreateException(TvCoreErrors::SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND,
                                                     &Type(), {key->FullName()});
        }
        logger.Info(fmt::format("Injecting service \"{}\" as dependency to \"{}\"",
                                ServiceLocator::Instance().GetService(key).Type().FullName(), Type().FullName()));
    }
}

void AbstractService::initSubContextDef()
{
    if (!contextDef)
        return;
    contextDef->Init();
    if (std::string reason; !contextDef->Validate(reason))
        throw TvExceptionHelper::CreateException(TvCoreErrors::SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED, &Type(), {reason});
}

} // namespace saltmarrow::tolvane
