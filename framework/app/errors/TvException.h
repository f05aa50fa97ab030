// The framework's failures: each carries a numeric code and a message that begins with it.
#pragma once

#include "framework/app/TypeInfo.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace saltmarrow::tolvane {

// They replace {0}, {1} and so on in a message; every other brace stays as it is.
using ErrorArgs = std::vector<std::string>;

struct TvError {
    int ErrorCode = 0;
    int SubErrorCode = 0;
    std::string ErrorMessage{};
    std::optional<std::string> DetailMessage{};
    std::exception_ptr RootException{};

    std::string ToString() const; // as JSON
};

class TvException : public std::runtime_error {
public:
    TvException(int code, const std::string& message, std::exception_ptr root = nullptr);
    // The sub-code is not taken over.
    explicit TvException(TvError error);

    int ErrorCode() const { return error.ErrorCode; }
    std::exception_ptr RootException() const { return error.RootException; }
    const TvError& Error() const { return error; }

private:
    TvError error;
};

// The forms with a source type take their text from TvErrorRepository; the source may be null.
class TvExceptionHelper {
public:
    static std::string CreateErrorMessage(int code, const TypeInfo* source, const ErrorArgs& args = {});
    static std::string CreateErrorMessage(int code, const std::string& message, const ErrorArgs& args = {});

    static TvException CreateException(int code, const TypeInfo* source, const ErrorArgs& args = {});
    static TvException CreateException(int code, const std::string& message, const ErrorArgs& args = {});
    static TvException CreateException(int code, std::exception_ptr root, const ErrorArgs& args = {});

    static std::string MessageOf(std::exception_ptr exception);
};

} // namespace saltmarrow::tolvane
