#include "framework/app/errors/TvCoreErrors.h"

namespace saltmarrow::tolvane {

const ErrorMessageMap& TvCoreErrors::ERROR_MESSAGE_MAP()
{
    static const ErrorMessageMap formats = {
        {GENERIC_EXCEPTION, "An error occured! Details: {0}"},
        {SERVICE_PARAMETERS_ARE_NOT_SET_IN_CONTEXT,
         "Context parameters are not configured properly for service \"{0}\"."},
        {SERVICE_NOT_INITIALIZED_OR_NOT_FOUND,
         "Somebody is trying to access \"{0}\" but service key not found or service is not ready yet."},
        {SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND,
         "Service has dependency to \"{0}\" but cannot dependent service is null or not initialized."},
        {SDK_NOT_CONFIGURED_PROPERLY_TO_RUN,
         "Service SDK \"{0}\" is not properly configured. Breaking the service initialization."},
        {SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED, "Service SDK sub context cannot be validated. Details: {0}"},
        {PARAMETERS_NULL_OR_CANNOT_BE_VALIDATED, "Cannot validate parameters passed. Details: {0}"},
        {RESPONSE_NULL_OR_CANNOT_BE_VALIDATED, "Cannot validate response received."},
        {SERVICE_SDK_COMM_ADAPTER_IS_NOT_READY, "Service communication adapter is not ready yet for service \"{0}\""},
        {SERVICE_SDK_COMM_ADAPTER_ERROR, "An error occured during service adapter call. (details: \"{0}\")"},
        {SERVICE_SDK_COMM_ADAPTER_REMOTE_ERROR,
         "An error occured during service adapter remote call. (details: \"{0}\")"},
        {HTTP_ADAPTER_EXCEPTION, "Error occured during http adapter remote call. (details: \"{0}\")"},
        {SERVICE_INTERNAL_ERROR, "An internal error occured in the service execution."},
    };
    return formats;
}

} // namespace saltmarrow::tolvane
