/*
 * Supplies the Traditional Chinese wording for the same dialogs and the same Phrase keys as the CH
 * table. The constructor builds the entire table in one assignment, joining sentence parts around
 * each Link and wrapping most longer texts in Body. The result still holds numbered marks for
 * names that are known only later.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// This is a wording of its own, not CH in other characters: data is 資料 here and 数据 there, and the
// submit button reads 送出 instead of 提交. A changed sentence therefore has to be written for each
// table separately.
CH_TW::CH_TW()
{
    // The first argument of Link, such as tosLink or legalAds, is an identifier and stays the same
    // in every language; only the second is translated. Button names are quoted in corner
    // brackets, and 接受 and 重新取得驗證碼 must match the labels of Notice_Accept and
    // Confirmation_RequestNewCode. The owner's name comes before the linked terms, as Chinese
    // grammar wants, so the mark sits in the literal ahead of the Link and not after it.
    phraseMap = {
        {Phrase::Notice_Title, "通知"},
        {Phrase::Notice_BodyForNewPlayers, Body("點選「接受」即表示您接受{0}的" + Link("tosLink", "服務條款") +
                                                "，並確認已閱讀其" + Link("privacyPolicyLink", "隱私權政策") + "。")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0}現已加入{1}遊戲大家庭。點選「接受」即表示您接受{1}的" + Link("tosLink", "服務條款") +
              "，並確認已閱讀其" + Link("privacyPolicyLink", "隱私權政策") + "。")},
        {Phrase::Notice_Accept, "接受"},
        {Phrase::Consent_Title, "同意聲明"},
        {Phrase::Consent_Body, Body("{0}"
                                    "請求您同意使用您裝置的廣告識別碼，以便向您顯示個人化廣告。同意即表示您確認自己已年"
                                    "滿16歲。您可以隨時在隱私權設定中變更您的選擇。" +
                                    Link("legalAds", "進一步瞭解廣告"))},
        {Phrase::Consent_Accept, "同意"},
        {Phrase::Consent_Deny, "拒絕"},
        {Phrase::Consent_Ok, "確定"},
        {Phrase::Consent_On, "開"},
        {Phrase::Consent_Off, "關"},
        {Phrase::ShowMyData_Title, "查看我的資料"},
        {Phrase::ShowMyData_Body, Body("請輸入用來接收資料副本的電子郵件地址。我們會先傳送驗證碼到該地址。")},
        {Phrase::ShowMyData_EmailTitle, "電子郵件"},
        {Phrase::ShowMyData_EnterCode, "輸入驗證碼"},
        {Phrase::ShowMyData_Submit, "送出"},
        {Phrase::ShowMyData_EmailMessage, "請輸入有效的電子郵件地址"},
        {Phrase::PrivacySettings_TermsOfService, "服務條款"},
        {Phrase::PrivacySettings_PrivacySettings, "隱私權政策"},
        {Phrase::PrivacySettings_DeleteMyData, "刪除我的資料"},
        {Phrase::PrivacySettings_ShowMyData, "查看我的資料"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "變更同意狀態"},
        {Phrase::DeleteMyData_Title, "刪除我的資料"},
        {Phrase::DeleteMyData_Body, Body("刪除資料後，您將失去所有進度，且無法繼續目前的遊戲。")},
        {Phrase::DeleteMyData_ConfirmationBody, "確定要刪除您的資料嗎？"},
        {Phrase::DeleteMyData_Yes, "是"},
        {Phrase::DeleteMyData_Cancel, "取消"},
        {Phrase::DeleteMyDataConfirmation_Title, "資料刪除後無法復原。"},
        {Phrase::DeleteMyDataConfirmation_Body, Body("您將失去所有進度。")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>確定嗎？</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "是"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "取消"},
        {Phrase::DeletedData_Title, "很遺憾您要離開"},
        {Phrase::DeletedData_Body, Body("您的資料刪除要求已排入處理佇列。\n 如果想再次遊玩，請重新啟動應用程式。")},
        {Phrase::DeletedData_Ok, "確定"},
        {Phrase::Success_Title, "成功"},
        {Phrase::Success_Body, Body("電子郵件驗證成功。您的資料副本將很快寄到您的信箱。")},
        {Phrase::Success_Ok, "確定"},
        {Phrase::Confirmation_Title, "驗證"},
        {Phrase::Confirmation_Body, Body("請輸入我們寄到您信箱的驗證碼。如果沒有收到，請點選「重新取得驗證碼」。")},
        {Phrase::Confirmation_Code, "驗證碼"},
        {Phrase::Confirmation_RequestNewCode, "重新取得驗證碼"},
        {Phrase::Confirmation_Submit, "送出"},
        {Phrase::Confirmation_CodeMessage, "請輸入有效的驗證碼"},
        {Phrase::Error_Title, "發生問題"},
        {Phrase::Error_Body, "我們無法處理您的要求。請檢查網路連線後再試一次。"},
        {Phrase::Error_Ok, "確定"},
        {Phrase::Connection_Error_Title, "連線錯誤"},
        {Phrase::Connection_Error_Body, "此操作需要連上網際網路。請檢查網路連線後再試一次。"},
        {Phrase::Connection_Error_Ok, "確定"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
