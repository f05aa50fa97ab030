/*
 * Decides whether a POST may go out and whether its reply is accepted. DoRESTPost calls
 * RequireValid before it touches the request, and the handler that it builds calls
 * validateAPIResponse once the reply has been parsed.
 */
#include "framework/app/rest/TvRESTAdapterHelper.h"

#include "framework/app/errors/TvCoreErrors.h"
#include "framework/app/errors/TvException.h"

namespace saltmarrow::tolvane {

bool AdapterConfig::Validate() const
{
    return !ServiceModuleName.empty() && !SDKVersion.empty() && !URL.empty() && Logger && HttpAdapter &&
           !SharedS.empty();
}

bool TvRESTAdapterHelper::validateAPIResponse(const TvRESTBaseResponse& response, const std::string& sharedS)
{
    if (!response.Validate() || response.Header.empty())
        return false;
    const std::string signedText = response.CreateValidationString(sharedS);
    // An empty text is refused before hashing, because its digest would be the same whatever the
    // secret is.
    return !signedText.empty() && TvRESTUtils::Digest(signedText) == response.Header;
}

void TvRESTAdapterHelper::RequireValid(bool parametersAreValid)
{
    if (!parametersAreValid)
        throw TvExceptionHelper::CreateException(TvCoreErrors::PARAMETERS_NULL_OR_CANNOT_BE_VALIDATED, &kType,
                                                 {"none"});
}

} // namespace saltmarrow::tolvane
