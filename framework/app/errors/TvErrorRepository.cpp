#include "framework/app/errors/TvErrorRepository.h"

#include "engine/base/Strings.h"

#include <map>

namespace saltmarrow::tolvane {
namespace {

std::map<int, std::string> errorRepo;
bool flagStarted = false;

TvException CannotRegister(const std::string& reason)
{
    return TvExceptionHelper::CreateException(TvCoreErrors::ERROR_REPOSITORY_CANNOT_REGISTER,
                                              "Cannot register error to repository. Reason: " + reason + "...");
}

} // namespace

void TvErrorRepository::Start()
{
    if (flagStarted)
        return;
    RegisterError(TvCoreErrors::ERROR_MESSAGE_MAP());
    flagStarted = true;
}

bool TvErrorRepository::IsStarted()
{
    return flagStarted;
}

void TvErrorRepository::RegisterError(int code, const std::string& message)
{
    if (code <= 0 || message.empty())
        throw CannotRegister("Invalid parameters");
    if (code == TvCoreErrors::ERROR_REPOSITORY_CANNOT_REGISTER || !errorRepo.emplace(code, message).second)
        throw CannotRegister("Error code already registered");
}

void TvErrorRepository::RegisterError(const ErrorMessageMap& errors)
{
    if (errors.empty())
        throw CannotRegister("Invalid parameters");
    for (const auto& [code, message] : errors)
        RegisterError(code, message);
}

std::optional<std::string> TvErrorRepository::GetErrorMessage(int code, const ErrorArgs& args)
{
    Start();
    const auto found = errorRepo.find(code);
    if (found == errorRepo.end())
        return std::nullopt;
    return FormatNumbered(found->second, args);
}

} // namespace saltmarrow::tolvane
