#include "framework/app/errors/TvException.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "framework/app/errors/TvErrorRepository.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane {

std::string TvError::ToString() const
{
    const Json object = {
        {"ErrorCode", ErrorCode},
        {"SubErrorCode", SubErrorCode},
        {"ErrorMessage", ErrorMessage},
        {"DetailMessage", DetailMessage ? Json(*DetailMessage) : Json()},
        {"RootException", RootException ? Json{{"Message", TvExceptionHelper::MessageOf(RootException)}} : Json()},
    };
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

TvException::TvException(int code, const std::string& message, std::exception_ptr root)
    : TvException(TvError{.ErrorCode = code, .ErrorMessage = message, .RootException = std::move(root)})
{
}

TvException::TvException(TvError error) : std::runtime_error(error.ErrorMessage), error(std::move(error))
{
    this->error.SubErrorCode = 0;
}

std::string TvExceptionHelper::CreateErrorMessage(int code, const TypeInfo* source, const ErrorArgs& args)
{
    const std::optional<std::string> message = TvErrorRepository::GetErrorMessage(code, args);
    if (!message)
        return fmt::format("[{}] [message_not_defined]", code);
    return fmt::format("[{}] {} [source:{}]", code, *message, source ? source->FullName() : "undefined_source");
}

std::string TvExceptionHelper::CreateErrorMessage(int code, const std::string& message, const ErrorArgs& args)
{
    if (!message.empty())
        return fmt::format("[{}] {}", code, FormatNumbered(message, args));
    return fmt::format("[{}]  [message_not_defined] {}", code,
                       args.empty() ? "" : fmt::format("[args:{}]", fmt::join(args, ", ")));
}

TvException TvExceptionHelper::CreateException(int code, const TypeInfo* source, const ErrorArgs& args)
{
    return {code, CreateErrorMessage(code, source, args)};
}

TvException TvExceptionHelper::CreateException(int code, const std::string& message, const ErrorArgs& args)
{
    return {code, CreateErrorMessage(code, message, args)};
}

TvException TvExceptionHelper::CreateException(int code, std::exception_ptr root, const ErrorArgs& args)
{
    return {code, CreateErrorMessage(code, MessageOf(root), args), root};
}

std::string TvExceptionHelper::MessageOf(std::exception_ptr exception)
{
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
    return {};
}

} // namespace saltmarrow::tolvane
