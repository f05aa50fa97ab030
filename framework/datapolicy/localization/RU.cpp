/*
 * Holds the Russian wording of the data-policy dialogs and puts it into the inherited map when the
 * object is constructed. Labels and the two error texts go in bare, while Body colours running
 * text and Link marks the parts that lead to a document. A placeholder survives this wrapping,
 * since both helpers only put tags around their text. GetPhrase formats the stored text anew on
 * each call, so one table can serve different parameter values.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// The keys assigned here also decide what JSON may change later: SetTranslationsFromJSON replaces
// the text of a key that is present and only logs a warning for one that is not. A new phrase
// therefore needs its constant in Phrase.h and an entry here before a Russian text from JSON can
// take effect for it.
RU::RU()
{
    // Link texts carry the case ending their sentence needs: Политикой конфиденциальности is
    // instrumental because it follows «ознакомились с», so it cannot be swapped for the nominative
    // label under PrivacySettings_PrivacySettings. Names put in for placeholders are not
    // inflected, which is why they stand as the subject, as in «{0} просит», or directly after a
    // noun. The quoted «ПРИНЯТЬ» and «ЗАПРОСИТЬ НОВЫЙ КОД» must match Notice_Accept and
    // Confirmation_RequestNewCode.
    phraseMap = {
        {Phrase::Notice_Title, "Уведомление"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("Нажимая «ПРИНЯТЬ», вы принимаете " + Link("tosLink", "Условия использования") +
              " {0} и подтверждаете, что ознакомились с " + Link("privacyPolicyLink", "Политикой конфиденциальности") +
              ".")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} теперь входит в семейство игр {1}. Нажимая «ПРИНЯТЬ», вы принимаете " +
              Link("tosLink", "Условия использования") + " {1} и подтверждаете, что ознакомились с " +
              Link("privacyPolicyLink", "Политикой конфиденциальности") + ".")},
        {Phrase::Notice_Accept, "ПРИНЯТЬ"},
        {Phrase::Consent_Title, "Запрос согласия"},
        {Phrase::Consent_Body,
         Body("{0} просит вашего согласия на использование рекламного идентификатора устройства для показа "
              "персонализированной рекламы. Соглашаясь, вы подтверждаете, что вам исполнилось 16 лет. Изменить ответ "
              "можно в любое время в настройках конфиденциальности. " +
              Link("legalAds", "Подробнее о рекламе") + ".")},
        {Phrase::Consent_Accept, "Согласиться"},
        {Phrase::Consent_Deny, "Отказаться"},
        {Phrase::Consent_Ok, "ОК"},
        {Phrase::Consent_On, "ВКЛ"},
        {Phrase::Consent_Off, "ВЫКЛ"},
        {Phrase::ShowMyData_Title, "Показать мои данные"},
        {Phrase::ShowMyData_Body, Body("Введите адрес электронной почты, на который вы хотите получить копию своих "
                                       "данных. Сначала мы отправим на него код подтверждения.")},
        {Phrase::ShowMyData_EmailTitle, "Эл. почта"},
        {Phrase::ShowMyData_EnterCode, "ВВЕСТИ КОД"},
        {Phrase::ShowMyData_Submit, "ОТПРАВИТЬ"},
        {Phrase::ShowMyData_EmailMessage, "Введите правильный адрес эл. почты"},
        {Phrase::PrivacySettings_TermsOfService, "УСЛОВИЯ ИСПОЛЬЗОВАНИЯ"},
        {Phrase::PrivacySettings_PrivacySettings, "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ"},
        {Phrase::PrivacySettings_DeleteMyData, "УДАЛИТЬ МОИ ДАННЫЕ"},
        {Phrase::PrivacySettings_ShowMyData, "ПОКАЗАТЬ МОИ ДАННЫЕ"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "ИЗМЕНИТЬ СОГЛАСИЕ"},
        {Phrase::DeleteMyData_Title, "Удалить мои данные"},
        {Phrase::DeleteMyData_Body,
         Body("Удалив данные, вы потеряете весь прогресс и не сможете продолжить текущую игру.")},
        {Phrase::DeleteMyData_ConfirmationBody, "Вы действительно хотите удалить свои данные?"},
        {Phrase::DeleteMyData_Yes, "ДА"},
        {Phrase::DeleteMyData_Cancel, "ОТМЕНА"},
        {Phrase::DeleteMyDataConfirmation_Title, "Удаление данных необратимо."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("Вы потеряете весь свой прогресс.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>Вы уверены?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "ДА"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "ОТМЕНА"},
        {Phrase::DeletedData_Title, "Жаль, что вы уходите"},
        {Phrase::DeletedData_Body, Body("Ваш запрос на удаление данных поставлен в очередь.\n Если захотите сыграть "
                                        "снова, перезапустите приложение.")},
        {Phrase::DeletedData_Ok, "ОК"},
        {Phrase::Success_Title, "Готово"},
        {Phrase::Success_Body,
         Body("Адрес подтверждён. Копия ваших данных скоро будет отправлена на вашу электронную почту.")},
        {Phrase::Success_Ok, "ОК"},
        {Phrase::Confirmation_Title, "Подтверждение"},
        {Phrase::Confirmation_Body, Body("Введите код подтверждения, который мы отправили на вашу почту. Если он не "
                                         "пришёл, нажмите «ЗАПРОСИТЬ НОВЫЙ КОД».")},
        {Phrase::Confirmation_Code, "Код"},
        {Phrase::Confirmation_RequestNewCode, "ЗАПРОСИТЬ НОВЫЙ КОД"},
        {Phrase::Confirmation_Submit, "ОТПРАВИТЬ"},
        {Phrase::Confirmation_CodeMessage, "Введите правильный код"},
        {Phrase::Error_Title, "Что-то пошло не так"},
        {Phrase::Error_Body, "Не удалось обработать ваш запрос. Проверьте подключение и повторите попытку."},
        {Phrase::Error_Ok, "ОК"},
        {Phrase::Connection_Error_Title, "Ошибка подключения"},
        {Phrase::Connection_Error_Body,
         "Для этого действия нужно подключение к интернету. Проверьте подключение и повторите попытку."},
        {Phrase::Connection_Error_Ok, "ОК"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
