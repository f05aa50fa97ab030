/*
 * Supplies the English wording for the data-policy dialogs. Its one constructor maps Phrase keys
 * to strings, and the texts follow the player's path: accept the notice, answer the consent
 * question, then optionally ask for a copy of the data or for its deletion. The copy request runs
 * from an address to a code to a success message, and deletion asks twice before its closing text.
 * Two pairs of error texts tell a failed request from an action that needs a connection.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// No names are passed in, so the marks {0} and {1} are stored literally. In this table the
// literals are plain ASCII, unlike those of the other languages, so a display fault that spares
// English may come from the encoding or the font.
EN::EN()
{
    // For example, with Game A as {0} and Studio B as {1}, the notice for existing players opens
    // with "Game A is now part of the Studio B family of games" and then names the terms of Studio
    // B. {1} occurs twice there, so both places must be filled. The notice for new players has
    // only {0}, and there it is the owner of the terms: passing the game's name first, as for
    // existing players, would credit the terms to the game. ACCEPT and REQUEST NEW CODE in the
    // body texts repeat button labels and must change with them.
    phraseMap = {
        {Phrase::Notice_Title, "Notice"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("By tapping ACCEPT you accept the " + Link("tosLink", "Terms of Service") +
              " of {0} and acknowledge that you have read its " + Link("privacyPolicyLink", "Privacy Policy") + ".")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} is now part of the {1} family of games. By tapping ACCEPT you accept the " +
              Link("tosLink", "Terms of Service") + " of {1} and acknowledge that you have read its " +
              Link("privacyPolicyLink", "Privacy Policy") + ".")},
        {Phrase::Notice_Accept, "ACCEPT"},
        {Phrase::Consent_Title, "Consent Notice"},
        {Phrase::Consent_Body, Body("{0} asks for your consent to use your device's advertising ID to show you "
                                    "personalised ads. By agreeing you confirm that you are at least 16 years old. You "
                                    "can change your answer at any time in the privacy settings. " +
                                    Link("legalAds", "Learn more about ads") + ".")},
        {Phrase::Consent_Accept, "Agree"},
        {Phrase::Consent_Deny, "Decline"},
        {Phrase::Consent_Ok, "Ok"},
        {Phrase::Consent_On, "ON"},
        {Phrase::Consent_Off, "OFF"},
        {Phrase::ShowMyData_Title, "Show My Data"},
        {Phrase::ShowMyData_Body, Body("Enter the e-mail address at which you want to receive a copy of your data. We "
                                       "will first send a verification code to it.")},
        {Phrase::ShowMyData_EmailTitle, "Email"},
        {Phrase::ShowMyData_EnterCode, "ENTER CODE"},
        {Phrase::ShowMyData_Submit, "SUBMIT"},
        {Phrase::ShowMyData_EmailMessage, "Please enter a valid e-mail"},
        {Phrase::PrivacySettings_TermsOfService, "TERMS OF SERVICE"},
        {Phrase::PrivacySettings_PrivacySettings, "PRIVACY POLICY"},
        {Phrase::PrivacySettings_DeleteMyData, "DELETE MY DATA"},
        {Phrase::PrivacySettings_ShowMyData, "SHOW MY DATA"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "CHANGE CONSENT STATUS"},
        {Phrase::DeleteMyData_Title, "Delete My Data"},
        {Phrase::DeleteMyData_Body,
         Body("If you delete your data you will lose all progress and be unable to continue your current game.")},
        {Phrase::DeleteMyData_ConfirmationBody, "Are you sure you want to delete your data?"},
        {Phrase::DeleteMyData_Yes, "YES"},
        {Phrase::DeleteMyData_Cancel, "CANCEL"},
        {Phrase::DeleteMyDataConfirmation_Title, "Deleting your data is irreversible."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("You will lose all of your progress.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>Are you sure?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "YES"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "CANCEL"},
        {Phrase::DeletedData_Title, "We are sorry to see you go"},
        {Phrase::DeletedData_Body, Body("Your data deletion request has been put in the queue.\n If you want to play "
                                        "again, please re-launch the application.")},
        {Phrase::DeletedData_Ok, "OK"},
        {Phrase::Success_Title, "Success"},
        {Phrase::Success_Body,
         Body("Email successfully verified. A copy of your data will be sent to your email address soon.")},
        {Phrase::Success_Ok, "OK"},
        {Phrase::Confirmation_Title, "Confirmation"},
        {Phrase::Confirmation_Body, Body("Enter the verification code we sent to your e-mail address. If it has not "
                                         "arrived, tap REQUEST NEW CODE.")},
        {Phrase::Confirmation_Code, "Code"},
        {Phrase::Confirmation_RequestNewCode, "REQUEST NEW CODE"},
        {Phrase::Confirmation_Submit, "SUBMIT"},
        {Phrase::Confirmation_CodeMessage, "Please enter a valid code"},
        {Phrase::Error_Title, "Something went wrong"},
        {Phrase::Error_Body, "We couldn't handle your request. Please check your connection and try again."},
        {Phrase::Error_Ok, "OK"},
        {Phrase::Connection_Error_Title, "Connection Error"},
        {Phrase::Connection_Error_Body, "The action you are trying to perform requires an active internet connection. "
                                        "Please check your connection and try again."},
        {Phrase::Connection_Error_Ok, "OK"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
