// The requests to the policy server and its replies.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Serialize.h"
#include "framework/app/rest/TvRESTRecords.h"

namespace saltmarrow::tolvane::datapolicy {

using OptionalText = std::optional<std::string>;

struct PolicyRequest : TvRESTBaseRequest {
    std::string language;
    FIELDS_AFTER(TvRESTBaseRequest, language)

    std::string ToString() const override;
    bool Validate() const override;
    // Puts the digest over the common fields and the secret into the header.
    virtual void Sign(const std::string& secret);
};

struct ConsentRequest final : PolicyRequest {
    OptionalText locale;
    FIELDS_AFTER(PolicyRequest, locale)

    std::string ToString() const override;
    bool Validate() const override;
};

struct EmailRequest : PolicyRequest {
    OptionalText email;
    FIELDS_AFTER(PolicyRequest, email)

    std::string ToString() const override;
    bool Validate() const override;
};

struct VerifyEmailForShowPersonalDataRESTRequest final : EmailRequest {
    OptionalText emailVerificationCode;
    FIELDS_AFTER(EmailRequest, emailVerificationCode)

    std::string ToString() const override;
    bool Validate() const override;
};

struct GetLanguageContentRESTRequest : PolicyRequest {
    OptionalText hash; // a copy of the header
    FIELDS_AFTER(PolicyRequest, hash)

    std::string ToString() const override;
    void Sign(const std::string& secret) override;
};

struct GetTextRESTRequest final : GetLanguageContentRESTRequest {
    OptionalText textKey;
    FIELDS_AFTER(PolicyRequest, textKey, hash)

    std::string ToString() const override;
    bool Validate() const override;
};

using AcceptToSRESTRequest = PolicyRequest;
using AcceptConsentRESTRequest = ConsentRequest;
using DenyConsentRESTRequest = ConsentRequest;
using ShowPersonalDataRequestRESTRequest = EmailRequest;
using DeletePersonalDataRequestRESTRequest = EmailRequest;
using GetUserDataRESTRequest = EmailRequest;

// The reply to every request about the user: what the server holds, with the request's common fields.
struct UserDataRESTResponse final : TvRESTBaseResponse {
    OrderedMap<std::string, std::optional<JsonDocument>> userdata;
    FIELDS_AFTER(TvRESTBaseResponse, userdata)

    // A value of any kind as text; nothing when it is absent or null.
    OptionalText TextOf(const std::string& key) const;

    std::string ToString() const override;
    bool Validate() const override;
    std::string CreateValidationString(const std::string& sharedS) const override;
};

struct GetTextRESTResponse final : TvRESTBaseResponse {
    std::string language;
    std::string textKey;
    std::string textValue;
    FIELDS_AFTER(TvRESTBaseResponse, language, textKey, textValue)

    std::string ToString() const override;
    bool Validate() const override;
    std::string CreateValidationString(const std::string& sharedS) const override;
};

struct GetLanguageContentRESTResponse final : TvRESTBaseResponse {
    std::string language;
    JsonDocument languageText; // an object, or one written as a text
    FIELDS_AFTER(TvRESTBaseResponse, language, languageText)

    std::string LanguageTextAsString() const;
    OrderedMap<std::string, std::string> LanguageTextAsMap() const;

    std::string ToString() const override;
    std::string CreateValidationString(const std::string&) const override { return {}; }
};

} // namespace saltmarrow::tolvane::datapolicy
