/*
 * Gives each phrase a compile-time name whose text equals the identifier. The table constructors
 * use these constants as map keys, and GetPhrase finds a text by comparing the characters, not the
 * address. A misspelt constant stops the build, while a misspelt plain string would only show up
 * at run time as a key in braces. The same texts serve as keys in the JSON that
 * SetTranslationsFromJSON reads, so changing a value here also changes which JSON entries are
 * accepted.
 */
#pragma once

// The keys of the data-policy phrase tables. Every table holds all of them.
namespace saltmarrow::tolvane::datapolicy::Phrase {

inline constexpr char Notice_Title[] = "Notice_Title";
// Needs one parameter: {0} is whoever the terms of service belong to.
inline constexpr char Notice_BodyForNewPlayers[] = "Notice_BodyForNewPlayers";
// Needs two parameters in this order: {0} is the game that has joined, {1} the owner of the game
// family and of the terms.
inline constexpr char Notice_BodyForExistingPlayers[] = "Notice_BodyForExistingPlayers";
inline constexpr char Notice_Accept[] = "Notice_Accept";
inline constexpr char Consent_Title[] = "Consent_Title";
// Needs one parameter, {0}, the party that asks for consent. The minimum age of 16 is written into
// the text and is no parameter.
inline constexpr char Consent_Body[] = "Consent_Body";
inline constexpr char Consent_Accept[] = "Consent_Accept";
inline constexpr char Consent_Deny[] = "Consent_Deny";
inline constexpr char Consent_Ok[] = "Consent_Ok";
inline constexpr char Consent_On[] = "Consent_On";
inline constexpr char Consent_Off[] = "Consent_Off";
inline constexpr char ShowMyData_Title[] = "ShowMyData_Title";
inline constexpr char ShowMyData_Body[] = "ShowMyData_Body";
inline constexpr char ShowMyData_EmailTitle[] = "ShowMyData_EmailTitle";
inline constexpr char ShowMyData_EnterCode[] = "ShowMyData_EnterCode";
inline constexpr char ShowMyData_Submit[] = "ShowMyData_Submit";
inline constexpr char ShowMyData_EmailMessage[] = "ShowMyData_EmailMessage";
inline constexpr char PrivacySettings_TermsOfService[] = "PrivacySettings_TermsOfService";
// Despite the name, the Italian, Japanese, Korean and Russian tables give this the label of the
// privacy policy, not of a settings page.
inline constexpr char PrivacySettings_PrivacySettings[] = "PrivacySettings_PrivacySettings";
inline constexpr char PrivacySettings_DeleteMyData[] = "PrivacySettings_DeleteMyData";
inline constexpr char PrivacySettings_ShowMyData[] = "PrivacySettings_ShowMyData";
inline constexpr char PrivacySettings_ChangeConsentStatus[] = "PrivacySettings_ChangeConsentStatus";
inline constexpr char DeleteMyData_Title[] = "DeleteMyData_Title";
inline constexpr char DeleteMyData_Body[] = "DeleteMyData_Body";
inline constexpr char DeleteMyData_ConfirmationBody[] = "DeleteMyData_ConfirmationBody";
inline constexpr char DeleteMyData_Yes[] = "DeleteMyData_Yes";
inline constexpr char DeleteMyData_Cancel[] = "DeleteMyData_Cancel";
inline constexpr char DeleteMyDataConfirmation_Title[] = "DeleteMyDataConfirmation_Title";
inline constexpr char DeleteMyDataConfirmation_Body[] = "DeleteMyDataConfirmation_Body";
inline constexpr char DeleteMyDataConfirmation_ConfirmationBody[] = "DeleteMyDataConfirmation_ConfirmationBody";
inline constexpr char DeleteMyDataConfirmation_Yes[] = "DeleteMyDataConfirmation_Yes";
inline constexpr char DeleteMyDataConfirmation_Cancel[] = "DeleteMyDataConfirmation_Cancel";
inline constexpr char DeletedData_Title[] = "DeletedData_Title";
// Says that the deletion request is queued, not that the data is already gone.
inline constexpr char DeletedData_Body[] = "DeletedData_Body";
inline constexpr char DeletedData_Ok[] = "DeletedData_Ok";
inline constexpr char Success_Title[] = "Success_Title";
inline constexpr char Success_Body[] = "Success_Body";
inline constexpr char Success_Ok[] = "Success_Ok";
// The Confirmation group belongs to the e-mail code, not to the question before a deletion, which
// is DeleteMyDataConfirmation.
inline constexpr char Confirmation_Title[] = "Confirmation_Title";
// Quotes the label of Confirmation_RequestNewCode, so a change to one needs the other.
inline constexpr char Confirmation_Body[] = "Confirmation_Body";
inline constexpr char Confirmation_Code[] = "Confirmation_Code";
inline constexpr char Confirmation_RequestNewCode[] = "Confirmation_RequestNewCode";
inline constexpr char Confirmation_Submit[] = "Confirmation_Submit";
inline constexpr char Confirmation_CodeMessage[] = "Confirmation_CodeMessage";
inline constexpr char Error_Title[] = "Error_Title";
inline constexpr char Error_Body[] = "Error_Body";
inline constexpr char Error_Ok[] = "Error_Ok";
inline constexpr char Connection_Error_Title[] = "Connection_Error_Title";
inline constexpr char Connection_Error_Body[] = "Connection_Error_Body";
inline constexpr char Connection_Error_Ok[] = "Connection_Error_Ok";

} // namespace saltmarrow::tolvane::datapolicy::Phrase
