/*
 * Turns the policy requests and replies into JSON, checks that they are complete and builds what
 * their digests are made from. A request gets its common fields first and is then signed, because
 * the header covers those fields. The Validate methods of the requests call their base's version
 * first and add the fields of their own type. On the reply side, CreateValidationString joins the
 * received values with hyphens in a fixed order, and the shared secret comes last.
 */
#include "framework/datapolicy/server/PolicyRecords.h"

#include "framework/app/rest/TvRESTUtils.h"

#include <fmt/format.h>

namespace saltmarrow::tolvane::datapolicy {

namespace {

// Absent and empty count alike as missing.
bool IsSet(const OptionalText& text)
{
    return text && !text->empty();
}

// A JSON string gives its content without the quotes, any other kind its JSON form: "en" gives en,
// the number 7 gives 7.
std::string AsText(const JsonDocument& value)
{
    const JsonContext context;
    return JsonIn(value.Root(), context).IsString() ? FromJson<std::string>(value.Root(), context) : value.Dump();
}

} // namespace

std::string PolicyRequest::ToString() const
{
    // Derived records repeat this line in an override of their own: here *this has the type
    // PolicyRequest, which knows nothing of the fields they add.
    return ToJsonText(*this);
}

bool PolicyRequest::Validate() const
{
    return TvRESTBaseRequest::Validate() && !language.empty();
}

void PolicyRequest::Sign(const std::string& secret)
{
    // The order of the values is part of the digest. Changing one of these fields after signing
    // leaves a header that no longer matches the request.
    Header = TvRESTUtils::createHeaderHash(
        secret, {AppID, AppVersion, language, Platform, std::to_string(RequestTimestamp), SDKVersion, UserID});
}

std::string ConsentRequest::ToString() const
{
    return ToJsonText(*this);
}

bool ConsentRequest::Validate() const
{
    return PolicyRequest::Validate() && IsSet(locale);
}

std::string EmailRequest::ToString() const
{
    return ToJsonText(*this);
}

bool EmailRequest::Validate() const
{
    return PolicyRequest::Validate() && IsSet(email);
}

std::string VerifyEmailForShowPersonalDataRESTRequest::ToString() const
{
    return ToJsonText(*this);
}

bool VerifyEmailForShowPersonalDataRESTRequest::Validate() const
{
    return EmailRequest::Validate() && IsSet(emailVerificationCode);
}

std::string GetLanguageContentRESTRequest::ToString() const
{
    return ToJsonText(*this);
}

void GetLanguageContentRESTRequest::Sign(const std::string& secret)
{
    // The base must run first, as it fills the Header copied below. GetTextRESTRequest inherits
    // this order.
    PolicyRequest::Sign(secret);
    hash = Header;
}

std::string GetTextRESTRequest::ToString() const
{
    return ToJsonText(*this);
}

bool GetTextRESTRequest::Validate() const
{
    return PolicyRequest::Validate() && IsSet(textKey);
}

OptionalText UserDataRESTResponse::TextOf(const std::string& key) const
{
    const auto found = userdata.find(key);
    // The end test must precede the look at the value. A stored empty string still gives a text,
    // an empty one, and not nothing.
    return found != userdata.end() && found->second ? OptionalText(AsText(*found->second)) : std::nullopt;
}

std::string UserDataRESTResponse::ToString() const
{
    return ToJsonText(*this);
}

bool UserDataRESTResponse::Validate() const
{
    // The keys must be present, but their values may be null; CreateValidationString then uses an
    // empty text for them.
    constexpr std::array echoed{"appId", "appVersion", "language", "platform", "sdkVersion", "userId"};
    return TvRESTBaseResponse::Validate() &&
           std::ranges::all_of(echoed, [this](const char* key) { return userdata.contains(key); });
}

std::string UserDataRESTResponse::CreateValidationString(const std::string& sharedS) const
{
    if (userdata.empty())
        return {};
    // A missing value leaves its place empty but keeps its hyphen, so the later parts do not
    // shift.
    const auto text = [this](const char* key) { return TextOf(key).value_or(""); };
    // With app 7, version 1.2, en, web, timestamp 1700, SDK 3.0, user u1 and secret s the text is
    // 7-1.2-en-web-1700-3.0-u1-s.
    return fmt::format("{}-{}-{}-{}-{}-{}-{}-{}", text("appId"), text("appVersion"), text("language"), text("platform"),
                       ResponseTimestamp, text("sdkVersion"), text("userId"), sharedS);
}

std::string GetTextRESTResponse::ToString() const
{
    return ToJsonText(*this);
}

bool GetTextRESTResponse::Validate() const
{
    return TvRESTBaseResponse::Validate() && !language.empty() && !textKey.empty() && !textValue.empty();
}

std::string GetTextRESTResponse::CreateValidationString(const std::string& sharedS) const
{
    return fmt::format("{}-{}-{}-{}-{}", language, textKey, textValue, ResponseTimestamp, sharedS);
}

std::string GetLanguageContentRESTResponse::LanguageTextAsString() const
{
    return AsText(languageText);
}

OrderedMap<std::string, std::string> GetLanguageContentRESTResponse::LanguageTextAsMap() const
{
    // Going by way of the text lets one parse serve both forms of the reply: a string is
    // unwrapped, an object is dumped and read again.
    return FromJsonText<OrderedMap<std::string, std::string>>(LanguageTextAsString(), "languageText");
}

std::string GetLanguageContentRESTResponse::ToString() const
{
    return ToJsonText(*this);
}

} // namespace saltmarrow::tolvane::datapolicy
