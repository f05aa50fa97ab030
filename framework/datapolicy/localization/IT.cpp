/*
 * Fills the Italian table of the data-policy dialogs. The work happens once, in the constructor:
 * it builds the whole map from phrase keys to texts, and the inherited GetPhrase later looks a key
 * up there and puts the parameters in. Texts made with Body or Link already carry their colour and
 * link markup when they enter the map, so a lookup adds nothing but the parameters.
 * SetTranslationsFromJSON may later overwrite single texts, yet only under keys that are present
 * here.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// The map belongs to the base class, so it cannot be set in this constructor's initialiser list
// and is assigned in the body instead. CreateTranslator runs this constructor anew for each
// Italian table it makes. Texts that JSON put into an earlier Italian table are therefore gone
// after a switch away and back, and the ones below apply again.
IT::IT()
{
    // Placeholders count per phrase: {0} is the owner of the terms in the notice for new players,
    // but the game in the notice for existing players, where {1} is the owner. A button quoted
    // inside a text must match that button's own phrase, so ACCETTA goes with Notice_Accept and
    // RICHIEDI NUOVO CODICE with Confirmation_RequestNewCode. A key left out still compiles, but
    // GetPhrase then returns the key in braces, for instance {Error_Title}.
    phraseMap = {
        {Phrase::Notice_Title, "Avviso"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("Toccando ACCETTA, accetti i " + Link("tosLink", "Termini di servizio") +
              " di {0} e dichiari di aver letto la sua " + Link("privacyPolicyLink", "Informativa sulla privacy") +
              ".")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} fa ora parte della famiglia di giochi di {1}. Toccando ACCETTA, accetti i " +
              Link("tosLink", "Termini di servizio") + " di {1} e dichiari di aver letto la sua " +
              Link("privacyPolicyLink", "Informativa sulla privacy") + ".")},
        {Phrase::Notice_Accept, "ACCETTA"},
        {Phrase::Consent_Title, "Richiesta di consenso"},
        {Phrase::Consent_Body, Body("{0} chiede il tuo consenso a usare l'ID pubblicitario del tuo dispositivo per "
                                    "mostrarti annunci personalizzati. Accettando confermi di avere almeno 16 anni. "
                                    "Puoi cambiare risposta in qualsiasi momento nelle impostazioni sulla privacy. " +
                                    Link("legalAds", "Scopri di più sugli annunci") + ".")},
        {Phrase::Consent_Accept, "Accetto"},
        {Phrase::Consent_Deny, "Rifiuto"},
        {Phrase::Consent_Ok, "OK"},
        {Phrase::Consent_On, "SÌ"},
        {Phrase::Consent_Off, "NO"},
        {Phrase::ShowMyData_Title, "Mostra i miei dati"},
        {Phrase::ShowMyData_Body, Body("Inserisci l'indirizzo e-mail al quale vuoi ricevere una copia dei tuoi dati. "
                                       "Prima ti invieremo un codice di verifica.")},
        {Phrase::ShowMyData_EmailTitle, "E-mail"},
        {Phrase::ShowMyData_EnterCode, "INSERISCI CODICE"},
        {Phrase::ShowMyData_Submit, "INVIA"},
        {Phrase::ShowMyData_EmailMessage, "Inserisci un indirizzo e-mail valido"},
        {Phrase::PrivacySettings_TermsOfService, "TERMINI DI SERVIZIO"},
        {Phrase::PrivacySettings_PrivacySettings, "INFORMATIVA SULLA PRIVACY"},
        {Phrase::PrivacySettings_DeleteMyData, "ELIMINA I MIEI DATI"},
        {Phrase::PrivacySettings_ShowMyData, "MOSTRA I MIEI DATI"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "MODIFICA IL CONSENSO"},
        {Phrase::DeleteMyData_Title, "Elimina i miei dati"},
        {Phrase::DeleteMyData_Body,
         Body("Se elimini i tuoi dati, perderai tutti i progressi e non potrai continuare la partita in corso.")},
        {Phrase::DeleteMyData_ConfirmationBody, "Vuoi davvero eliminare i tuoi dati?"},
        {Phrase::DeleteMyData_Yes, "SÌ"},
        {Phrase::DeleteMyData_Cancel, "ANNULLA"},
        {Phrase::DeleteMyDataConfirmation_Title, "L'eliminazione è irreversibile."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("Perderai tutti i tuoi progressi.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>Vuoi continuare?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "SÌ"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "ANNULLA"},
        {Phrase::DeletedData_Title, "Ci dispiace che tu te ne vada"},
        {Phrase::DeletedData_Body, Body("La tua richiesta di eliminazione dei dati è stata messa in coda.\n Se vuoi "
                                        "giocare di nuovo, riavvia l'applicazione.")},
        {Phrase::DeletedData_Ok, "OK"},
        {Phrase::Success_Title, "Fatto"},
        {Phrase::Success_Body,
         Body("E-mail verificata. Una copia dei tuoi dati sarà inviata a breve al tuo indirizzo e-mail.")},
        {Phrase::Success_Ok, "OK"},
        {Phrase::Confirmation_Title, "Conferma"},
        {Phrase::Confirmation_Body, Body("Inserisci il codice di verifica che abbiamo inviato al tuo indirizzo e-mail. "
                                         "Se non è arrivato, tocca RICHIEDI NUOVO CODICE.")},
        {Phrase::Confirmation_Code, "Codice"},
        {Phrase::Confirmation_RequestNewCode, "RICHIEDI NUOVO CODICE"},
        {Phrase::Confirmation_Submit, "INVIA"},
        {Phrase::Confirmation_CodeMessage, "Inserisci un codice valido"},
        {Phrase::Error_Title, "Qualcosa è andato storto"},
        {Phrase::Error_Body, "Non siamo riusciti a elaborare la tua richiesta. Controlla la connessione e riprova."},
        {Phrase::Error_Ok, "OK"},
        {Phrase::Connection_Error_Title, "Errore di connessione"},
        {Phrase::Connection_Error_Body,
         "Questa azione richiede una connessione a Internet attiva. Controlla la connessione e riprova."},
        {Phrase::Connection_Error_Ok, "OK"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
