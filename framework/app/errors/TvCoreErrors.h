// The error codes of the framework's core, and their message formats.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace saltmarrow::tolvane {

// Codes with their formats, in the order in which they are registered.
using ErrorMessageMap = std::vector<std::pair<int, std::string>>;

struct TvCoreErrors {
    static constexpr int GENERIC_EXCEPTION = 60400001;
    static constexpr int SERVICE_PARAMETERS_ARE_NOT_SET_IN_CONTEXT = 60400002;
    static constexpr int SERVICE_NOT_INITIALIZED_OR_NOT_FOUND = 60400003;
    static constexpr int SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND = 60400004;
    static constexpr int SDK_NOT_CONFIGURED_PROPERLY_TO_RUN = 60400005;
    static constexpr int SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED = 60400006;
    static constexpr int PARAMETERS_NULL_OR_CANNOT_BE_VALIDATED = 60400007;
    static constexpr int RESPONSE_NULL_OR_CANNOT_BE_VALIDATED = 60400008;
    static constexpr int SERVICE_SDK_COMM_ADAPTER_IS_NOT_READY = 60400009;
    static constexpr int SERVICE_SDK_COMM_ADAPTER_ERROR = 60400010;
    static constexpr int SERVICE_SDK_COMM_ADAPTER_REMOTE_ERROR = 60400011;
    static constexpr int HTTP_ADAPTER_EXCEPTION = 60400012;
    static constexpr int SERVICE_INTERNAL_ERROR = 60400013;
    static constexpr int ERROR_REPOSITORY_CANNOT_REGISTER = 60400014;

    static const ErrorMessageMap& ERROR_MESSAGE_MAP();
};

} // namespace saltmarrow::tolvane
