/*
 * Supplies the German wording for the data-policy dialogs, addressing the player with the informal
 * du throughout. The constructor fills one table from Phrase keys to finished strings, so choosing
 * a language comes down to choosing which table is asked. Text with links is put together from
 * literals and Link results and then handed to Body as one string. Bold text is written as a tag
 * inside the string, so whatever displays it has to understand such markup.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// Everything is joined once, when the object is constructed, and later use needs only a lookup by
// key. The constructor knows neither the game nor the company, which is why those places hold {0}
// and {1}. Umlauts appear directly in the literals, so the encoding of the file matters here as
// well.
DE::DE()
{
    // Long sentences are split over several literals that the compiler joins with nothing in
    // between, so each part that ends between two words carries its own trailing space; without
    // it, "verwenden. " and "Mit" would run together. The same holds around a Link, where the
    // spaces belong to the literals on either side. The words before a link are inflected to suit
    // it, as in die Nutzungsbedingungen, so check the article when a link text changes.
    // AKZEPTIEREN and NEUEN CODE ANFORDERN are named in body texts and must equal their button
    // labels.
    phraseMap = {
        {Phrase::Notice_Title, "Hinweis"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("Wenn du auf AKZEPTIEREN tippst, akzeptierst du die " + Link("tosLink", "Nutzungsbedingungen") +
              " von {0} und bestätigst, dass du die " + Link("privacyPolicyLink", "Datenschutzerklärung") +
              " gelesen hast.")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} gehört jetzt zur Spielefamilie von {1}. Wenn du auf AKZEPTIEREN tippst, akzeptierst du die " +
              Link("tosLink", "Nutzungsbedingungen") + " von {1} und bestätigst, dass du die " +
              Link("privacyPolicyLink", "Datenschutzerklärung") + " gelesen hast.")},
        {Phrase::Notice_Accept, "AKZEPTIEREN"},
        {Phrase::Consent_Title, "Einwilligung"},
        {Phrase::Consent_Body,
         Body("{0} bittet um deine Einwilligung, die Werbe-ID deines Geräts für personalisierte Werbung zu verwenden. "
              "Mit deiner Zustimmung bestätigst du, dass du mindestens 16 Jahre alt bist. Du kannst deine Antwort "
              "jederzeit in den Datenschutzeinstellungen ändern. " +
              Link("legalAds", "Mehr über Werbung erfahren") + ".")},
        {Phrase::Consent_Accept, "Zustimmen"},
        {Phrase::Consent_Deny, "Ablehnen"},
        {Phrase::Consent_Ok, "OK"},
        {Phrase::Consent_On, "AN"},
        {Phrase::Consent_Off, "AUS"},
        {Phrase::ShowMyData_Title, "Meine Daten anzeigen"},
        {Phrase::ShowMyData_Body, Body("Gib die E-Mail-Adresse ein, an die wir eine Kopie deiner Daten schicken "
                                       "sollen. Zuerst senden wir dir einen Bestätigungscode.")},
        {Phrase::ShowMyData_EmailTitle, "E-Mail"},
        {Phrase::ShowMyData_EnterCode, "CODE EINGEBEN"},
        {Phrase::ShowMyData_Submit, "SENDEN"},
        {Phrase::ShowMyData_EmailMessage, "Bitte gib eine gültige E-Mail-Adresse ein"},
        {Phrase::PrivacySettings_TermsOfService, "NUTZUNGSBEDINGUNGEN"},
        {Phrase::PrivacySettings_PrivacySettings, "DATENSCHUTZERKLÄRUNG"},
        {Phrase::PrivacySettings_DeleteMyData, "MEINE DATEN LÖSCHEN"},
        {Phrase::PrivacySettings_ShowMyData, "MEINE DATEN ANZEIGEN"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "EINWILLIGUNG ÄNDERN"},
        {Phrase::DeleteMyData_Title, "Meine Daten löschen"},
        {Phrase::DeleteMyData_Body, Body("Wenn du deine Daten löschst, verlierst du deinen gesamten Fortschritt und "
                                         "kannst dein aktuelles Spiel nicht fortsetzen.")},
        {Phrase::DeleteMyData_ConfirmationBody, "Möchtest du deine Daten wirklich löschen?"},
        {Phrase::DeleteMyData_Yes, "JA"},
        {Phrase::DeleteMyData_Cancel, "ABBRECHEN"},
        {Phrase::DeleteMyDataConfirmation_Title, "Das Löschen ist endgültig."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("Du verlierst deinen gesamten Fortschritt.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>Bist du sicher?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "JA"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "ABBRECHEN"},
        {Phrase::DeletedData_Title, "Schade, dass du gehst"},
        {Phrase::DeletedData_Body, Body("Dein Antrag auf Datenlöschung wurde vorgemerkt.\n Wenn du wieder spielen "
                                        "möchtest, starte die App bitte neu.")},
        {Phrase::DeletedData_Ok, "OK"},
        {Phrase::Success_Title, "Geschafft"},
        {Phrase::Success_Body,
         Body(
             "Deine E-Mail-Adresse wurde bestätigt. Eine Kopie deiner Daten wird in Kürze an diese Adresse gesendet.")},
        {Phrase::Success_Ok, "OK"},
        {Phrase::Confirmation_Title, "Bestätigung"},
        {Phrase::Confirmation_Body, Body("Gib den Bestätigungscode ein, den wir an deine E-Mail-Adresse gesendet "
                                         "haben. Falls er nicht angekommen ist, tippe auf NEUEN CODE ANFORDERN.")},
        {Phrase::Confirmation_Code, "Code"},
        {Phrase::Confirmation_RequestNewCode, "NEUEN CODE ANFORDERN"},
        {Phrase::Confirmation_Submit, "SENDEN"},
        {Phrase::Confirmation_CodeMessage, "Bitte gib einen gültigen Code ein"},
        {Phrase::Error_Title, "Etwas ist schiefgelaufen"},
        {Phrase::Error_Body,
         "Wir konnten deine Anfrage nicht bearbeiten. Bitte prüfe deine Verbindung und versuche es erneut."},
        {Phrase::Error_Ok, "OK"},
        {Phrase::Connection_Error_Title, "Verbindungsfehler"},
        {Phrase::Connection_Error_Body, "Für diese Aktion ist eine aktive Internetverbindung erforderlich. Bitte prüfe "
                                        "deine Verbindung und versuche es erneut."},
        {Phrase::Connection_Error_Ok, "OK"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
