/*
 * Supplies the French wording for the data-policy dialogs, addressing the player with the formal
 * vous. One constructor fills the table from Phrase keys to strings, and the keys group the texts
 * by dialog, so the title, body and buttons of one step stand together. Body receives each linked
 * text only after its parts and Link results have been joined. The error bodies are stored as
 * plain strings without Body, as in the other languages.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// The work is done at construction and depends on no argument, so each FR object holds the same
// texts. What varies from game to game enters later through {0} and {1}. Apostrophes need no
// escape inside double quotes, but a double quote in a new text would.
FR::FR()
{
    // The possessive in "avoir lu sa" agrees with Politique, not with the company that replaces
    // the mark, so it holds for any name but must be checked if the link text changes. The space
    // before a question mark is French usage and should stay. In DeletedData_Body the \n starts a
    // new line, and the space after it is part of the text. The age of 16 is written into
    // Consent_Body and is not a parameter, so a change has to be made in each language. ACCEPTER
    // and NOUVEAU CODE must match the buttons they refer to.
    phraseMap = {
        {Phrase::Notice_Title, "Information"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("En appuyant sur ACCEPTER, vous acceptez les " + Link("tosLink", "Conditions d'utilisation") +
              " de {0} et reconnaissez avoir lu sa " + Link("privacyPolicyLink", "Politique de confidentialité") +
              ".")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} fait désormais partie de la famille de jeux de {1}. En appuyant sur ACCEPTER, vous acceptez les " +
              Link("tosLink", "Conditions d'utilisation") + " de {1} et reconnaissez avoir lu sa " +
              Link("privacyPolicyLink", "Politique de confidentialité") + ".")},
        {Phrase::Notice_Accept, "ACCEPTER"},
        {Phrase::Consent_Title, "Demande de consentement"},
        {Phrase::Consent_Body,
         Body("{0} demande votre consentement pour utiliser l'identifiant publicitaire de votre appareil afin de vous "
              "proposer des publicités personnalisées. En acceptant, vous confirmez avoir au moins 16 ans. Vous pouvez "
              "modifier votre réponse à tout moment dans les paramètres de confidentialité. " +
              Link("legalAds", "En savoir plus sur les publicités") + ".")},
        {Phrase::Consent_Accept, "Accepter"},
        {Phrase::Consent_Deny, "Refuser"},
        {Phrase::Consent_Ok, "OK"},
        {Phrase::Consent_On, "OUI"},
        {Phrase::Consent_Off, "NON"},
        {Phrase::ShowMyData_Title, "Voir mes données"},
        {Phrase::ShowMyData_Body, Body("Saisissez l'adresse e-mail à laquelle vous souhaitez recevoir une copie de vos "
                                       "données. Nous y enverrons d'abord un code de vérification.")},
        {Phrase::ShowMyData_EmailTitle, "E-mail"},
        {Phrase::ShowMyData_EnterCode, "SAISIR LE CODE"},
        {Phrase::ShowMyData_Submit, "ENVOYER"},
        {Phrase::ShowMyData_EmailMessage, "Veuillez saisir une adresse e-mail valide"},
        {Phrase::PrivacySettings_TermsOfService, "CONDITIONS D'UTILISATION"},
        {Phrase::PrivacySettings_PrivacySettings, "POLITIQUE DE CONFIDENTIALITÉ"},
        {Phrase::PrivacySettings_DeleteMyData, "SUPPRIMER MES DONNÉES"},
        {Phrase::PrivacySettings_ShowMyData, "VOIR MES DONNÉES"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "MODIFIER MON CONSENTEMENT"},
        {Phrase::DeleteMyData_Title, "Supprimer mes données"},
        {Phrase::DeleteMyData_Body, Body("Si vous supprimez vos données, vous perdrez toute votre progression et ne "
                                         "pourrez pas poursuivre votre partie.")},
        {Phrase::DeleteMyData_ConfirmationBody, "Voulez-vous vraiment supprimer vos données ?"},
        {Phrase::DeleteMyData_Yes, "OUI"},
        {Phrase::DeleteMyData_Cancel, "ANNULER"},
        {Phrase::DeleteMyDataConfirmation_Title, "La suppression est irréversible."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("Vous perdrez toute votre progression.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>Voulez-vous continuer ?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "OUI"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "ANNULER"},
        {Phrase::DeletedData_Title, "Désolés de vous voir partir"},
        {Phrase::DeletedData_Body, Body("Votre demande de suppression a été mise en file d'attente.\n Pour rejouer, "
                                        "veuillez relancer l'application.")},
        {Phrase::DeletedData_Ok, "OK"},
        {Phrase::Success_Title, "C'est fait"},
        {Phrase::Success_Body,
         Body("Adresse e-mail vérifiée. Une copie de vos données vous sera bientôt envoyée à cette adresse.")},
        {Phrase::Success_Ok, "OK"},
        {Phrase::Confirmation_Title, "Confirmation"},
        {Phrase::Confirmation_Body, Body("Saisissez le code de vérification envoyé à votre adresse e-mail. Si vous ne "
                                         "l'avez pas reçu, appuyez sur NOUVEAU CODE.")},
        {Phrase::Confirmation_Code, "Code"},
        {Phrase::Confirmation_RequestNewCode, "NOUVEAU CODE"},
        {Phrase::Confirmation_Submit, "ENVOYER"},
        {Phrase::Confirmation_CodeMessage, "Veuillez saisir un code valide"},
        {Phrase::Error_Title, "Une erreur est survenue"},
        {Phrase::Error_Body, "Nous n'avons pas pu traiter votre demande. Vérifiez votre connexion et réessayez."},
        {Phrase::Error_Ok, "OK"},
        {Phrase::Connection_Error_Title, "Erreur de connexion"},
        {Phrase::Connection_Error_Body,
         "Cette action nécessite une connexion Internet active. Vérifiez votre connexion et réessayez."},
        {Phrase::Connection_Error_Ok, "OK"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
