// The message format of every error code: the core's own, and those that services add as they are constructed.
#pragma once

#include "framework/app/errors/TvCoreErrors.h"
#include "framework/app/errors/TvException.h"

#include <optional>
#include <string>

namespace saltmarrow::tolvane {

class TvErrorRepository {
public:
    // Registers the core's codes, once.
    static void Start();
    static bool IsStarted();

    // Both throw for an invalid or a taken code.
    static void RegisterError(int code, const std::string& message);
    static void RegisterError(const ErrorMessageMap& errors);

    // Nothing for an unknown code.
    static std::optional<std::string> GetErrorMessage(int code, const ErrorArgs& args = {});
};

} // namespace saltmarrow::tolvane
