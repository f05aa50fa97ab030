/*
 * Supplies the Spanish wording for the data-policy dialogs, with the informal tú form. The
 * constructor fills a single table keyed by Phrase, and the code that shows a dialog needs to know
 * only the key, not the language. Links are built with Link and set into the sentence, and Body
 * wraps most of the longer texts. Names of the game and the company are left as numbered marks, in
 * the same roles as in the other tables.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// The table is assigned as a whole, so a new Phrase needs its own entry here and in each other
// language; nothing in this constructor falls back on another table. Accented letters and opening
// question marks are part of the literals and depend on the file's encoding.
ES::ES()
{
    // Some keys share one text here: Consent_Accept and Consent_Ok are both "Aceptar", while
    // German has "Zustimmen" and "OK". They must stay separate keys, because each language decides
    // for itself whether the words differ. Upper case is written out in the strings, as in
    // "POLÍTICA DE PRIVACIDAD", so the accents are chosen here and do not depend on a later case
    // conversion. That entry belongs to PrivacySettings_PrivacySettings, whose text names the
    // policy and not the settings. ACEPTAR and PEDIR OTRO CÓDIGO are quoted in body texts and must
    // match their buttons.
    phraseMap = {
        {Phrase::Notice_Title, "Aviso"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("Al tocar ACEPTAR, aceptas las " + Link("tosLink", "Condiciones del servicio") +
              " de {0} y confirmas que has leído su " + Link("privacyPolicyLink", "Política de privacidad") + ".")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} ahora forma parte de la familia de juegos de {1}. Al tocar ACEPTAR, aceptas las " +
              Link("tosLink", "Condiciones del servicio") + " de {1} y confirmas que has leído su " +
              Link("privacyPolicyLink", "Política de privacidad") + ".")},
        {Phrase::Notice_Accept, "ACEPTAR"},
        {Phrase::Consent_Title, "Aviso de consentimiento"},
        {Phrase::Consent_Body,
         Body("{0} solicita tu consentimiento para usar el identificador publicitario de tu dispositivo y mostrarte "
              "anuncios personalizados. Al aceptar, confirmas que tienes al menos 16 años. Puedes cambiar tu respuesta "
              "cuando quieras en los ajustes de privacidad. " +
              Link("legalAds", "Más información sobre los anuncios") + ".")},
        {Phrase::Consent_Accept, "Aceptar"},
        {Phrase::Consent_Deny, "Rechazar"},
        {Phrase::Consent_Ok, "Aceptar"},
        {Phrase::Consent_On, "SÍ"},
        {Phrase::Consent_Off, "NO"},
        {Phrase::ShowMyData_Title, "Mostrar mis datos"},
        {Phrase::ShowMyData_Body, Body("Introduce la dirección de correo en la que quieres recibir una copia de tus "
                                       "datos. Antes te enviaremos un código de verificación.")},
        {Phrase::ShowMyData_EmailTitle, "Correo electrónico"},
        {Phrase::ShowMyData_EnterCode, "INTRODUCIR CÓDIGO"},
        {Phrase::ShowMyData_Submit, "ENVIAR"},
        {Phrase::ShowMyData_EmailMessage, "Introduce un correo electrónico válido"},
        {Phrase::PrivacySettings_TermsOfService, "CONDICIONES DEL SERVICIO"},
        {Phrase::PrivacySettings_PrivacySettings, "POLÍTICA DE PRIVACIDAD"},
        {Phrase::PrivacySettings_DeleteMyData, "ELIMINAR MIS DATOS"},
        {Phrase::PrivacySettings_ShowMyData, "MOSTRAR MIS DATOS"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "CAMBIAR CONSENTIMIENTO"},
        {Phrase::DeleteMyData_Title, "Eliminar mis datos"},
        {Phrase::DeleteMyData_Body,
         Body("Si eliminas tus datos, perderás tu progreso por completo y no podrás continuar tu partida actual.")},
        {Phrase::DeleteMyData_ConfirmationBody, "¿Seguro que quieres eliminar tus datos?"},
        {Phrase::DeleteMyData_Yes, "SÍ"},
        {Phrase::DeleteMyData_Cancel, "CANCELAR"},
        {Phrase::DeleteMyDataConfirmation_Title, "La eliminación es irreversible."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("Perderás tu progreso por completo.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>¿Quieres continuar?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "SÍ"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "CANCELAR"},
        {Phrase::DeletedData_Title, "Sentimos que te vayas"},
        {Phrase::DeletedData_Body, Body("Tu solicitud de eliminación de datos está en cola.\n Si quieres volver a "
                                        "jugar, reinicia la aplicación.")},
        {Phrase::DeletedData_Ok, "ACEPTAR"},
        {Phrase::Success_Title, "Listo"},
        {Phrase::Success_Body,
         Body("Correo verificado correctamente. En breve recibirás una copia de tus datos en tu dirección de correo.")},
        {Phrase::Success_Ok, "ACEPTAR"},
        {Phrase::Confirmation_Title, "Confirmación"},
        {Phrase::Confirmation_Body, Body("Introduce el código de verificación que hemos enviado a tu correo. Si no te "
                                         "ha llegado, toca PEDIR OTRO CÓDIGO.")},
        {Phrase::Confirmation_Code, "Código"},
        {Phrase::Confirmation_RequestNewCode, "PEDIR OTRO CÓDIGO"},
        {Phrase::Confirmation_Submit, "ENVIAR"},
        {Phrase::Confirmation_CodeMessage, "Introduce un código válido"},
        {Phrase::Error_Title, "Algo ha salido mal"},
        {Phrase::Error_Body, "No hemos podido procesar tu solicitud. Comprueba tu conexión e inténtalo de nuevo."},
        {Phrase::Error_Ok, "ACEPTAR"},
        {Phrase::Connection_Error_Title, "Error de conexión"},
        {Phrase::Connection_Error_Body, "La acción que intentas realizar requiere una conexión a Internet activa. "
                                        "Comprueba tu conexión e inténtalo de nuevo."},
        {Phrase::Connection_Error_Ok, "ACEPTAR"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
