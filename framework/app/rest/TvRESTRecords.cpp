/*
 * Fills, checks and prints the envelopes of requests and replies. A request takes its timestamp at
 * construction, while its other fields are left to the caller and tested by Validate.
 */
#include "framework/app/rest/TvRESTRecords.h"

#include "framework/app/util/TimeUtils.h"

namespace saltmarrow::tolvane {

TvRESTBaseRequest::TvRESTBaseRequest() : RequestTimestamp(TimeUtils::GetEpochTimestamp()) {}

std::string TvRESTBaseRequest::ToString() const
{
    return ToJsonText(*this);
}

bool TvRESTBaseRequest::Validate() const
{
    // The timestamp, Header and Segments are not tested, so a request may go without the two
    // optional ones.
    return !AppID.empty() && !AppVersion.empty() && !UserID.empty() && !Platform.empty() && !SDKVersion.empty();
}

TvRESTBaseResponse::TvRESTBaseResponse(std::string header, std::string status, std::string rawResponse)
    : Header(std::move(header)), Status(std::move(status)), RawResponse(std::move(rawResponse))
{
}

std::string TvRESTBaseResponse::ToString() const
{
    // Fields is not virtual, so this prints the base's fields only; a derived record needs its own
    // override to show more.
    return ToJsonText(*this);
}

TvRESTErrorResponse::TvRESTErrorResponse(int errorCode, std::string errorMessage, std::string additionalPayload,
                                         std::string header, std::string rawResponse)
    : TvRESTBaseResponse(std::move(header), TvRESTConsts::PAYLOAD_KEY__RESPONSE_STATUS__ERROR, std::move(rawResponse)),
      ErrorCode(errorCode), ErrorMessage(std::move(errorMessage)), AdditionalPayload(std::move(additionalPayload))
{
}

std::string TvRESTErrorResponse::ToString() const
{
    return ToJsonText(*this);
}

bool TvRESTErrorResponse::Validate() const
{
    // Code 0 passes, but an empty message does not.
    return TvRESTBaseResponse::Validate() && ErrorCode >= 0 && !ErrorMessage.empty();
}

} // namespace saltmarrow::tolvane
