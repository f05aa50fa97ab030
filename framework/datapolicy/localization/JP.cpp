/*
 * Builds the Japanese phrase map in one assignment, with labels as bare strings and running text
 * passed through the Body and Link helpers. Parameters stay in the texts as numbered placeholders
 * until GetPhrase fills them. The class declaration answers true to NeedsCustomFont, which tells
 * the caller that this table wants a font of its own.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// Body and Link are static members of the base class, so they can be called while this object is
// still being built. The base class leaves the map empty, and make_shared hands the table out only
// after this body has finished, so a lookup never meets a half-filled map.
JP::JP()
{
    // Neighbouring string literals are joined before any plus sign applies, so line wrapping can
    // cut a word: コードを再発行 in Confirmation_Body is split after コー, and a search for it finds only
    // Confirmation_RequestNewCode. The two must still change together, as must 同意する in the notices
    // and in Notice_Accept. The ids tosLink, privacyPolicyLink and legalAds are not words to
    // translate; the Italian, Korean and Russian tables use the same ones.
    phraseMap = {
        {Phrase::Notice_Title, "お知らせ"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("「同意する」をタップすると、{0}の" + Link("tosLink", "利用規約") + "に同意し、" +
              Link("privacyPolicyLink", "プライバシーポリシー") + "を確認したものとみなされます。")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0}は{1}のゲームファミリーに加わりました。「同意する」をタップすると、{1}の" +
              Link("tosLink", "利用規約") + "に同意し、" + Link("privacyPolicyLink", "プライバシーポリシー") +
              "を確認したものとみなされます。")},
        {Phrase::Notice_Accept, "同意する"},
        {Phrase::Consent_Title, "同意のお願い"},
        {Phrase::Consent_Body,
         Body("{0}"
              "は、パーソナライズ広告を表示するために端末の広告IDを使用することへの同意をお願いしています。同意すると、"
              "16歳以上であることを認めたことになります。回答はプライバシー設定でいつでも変更できます。" +
              Link("legalAds", "広告について詳しく見る"))},
        {Phrase::Consent_Accept, "同意する"},
        {Phrase::Consent_Deny, "同意しない"},
        {Phrase::Consent_Ok, "OK"},
        {Phrase::Consent_On, "オン"},
        {Phrase::Consent_Off, "オフ"},
        {Phrase::ShowMyData_Title, "データの開示"},
        {Phrase::ShowMyData_Body, Body("データのコピーを受け取るメールアドレスを入力してください。はじめに、そのアドレ"
                                       "スへ確認コードをお送りします。")},
        {Phrase::ShowMyData_EmailTitle, "メールアドレス"},
        {Phrase::ShowMyData_EnterCode, "コードを入力"},
        {Phrase::ShowMyData_Submit, "送信"},
        {Phrase::ShowMyData_EmailMessage, "有効なメールアドレスを入力してください"},
        {Phrase::PrivacySettings_TermsOfService, "利用規約"},
        {Phrase::PrivacySettings_PrivacySettings, "プライバシーポリシー"},
        {Phrase::PrivacySettings_DeleteMyData, "データを削除"},
        {Phrase::PrivacySettings_ShowMyData, "データを開示"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "同意の設定を変更"},
        {Phrase::DeleteMyData_Title, "データの削除"},
        {Phrase::DeleteMyData_Body,
         Body("データを削除すると、進行状況がすべて失われ、現在のゲームを続けられなくなります。")},
        {Phrase::DeleteMyData_ConfirmationBody, "本当にデータを削除しますか？"},
        {Phrase::DeleteMyData_Yes, "はい"},
        {Phrase::DeleteMyData_Cancel, "キャンセル"},
        {Phrase::DeleteMyDataConfirmation_Title, "削除したデータは元に戻せません。"},
        {Phrase::DeleteMyDataConfirmation_Body, Body("進行状況はすべて失われます。")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>よろしいですか？</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "はい"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "キャンセル"},
        {Phrase::DeletedData_Title, "ご利用ありがとうございました"},
        {Phrase::DeletedData_Body,
         Body("データ削除のリクエストを受け付けました。\n もう一度プレイするには、アプリを再起動してください。")},
        {Phrase::DeletedData_Ok, "OK"},
        {Phrase::Success_Title, "完了"},
        {Phrase::Success_Body, Body("メールアドレスを確認しました。データのコピーをまもなくメールでお送りします。")},
        {Phrase::Success_Ok, "OK"},
        {Phrase::Confirmation_Title, "確認"},
        {Phrase::Confirmation_Body, Body("メールアドレスにお送りした確認コードを入力してください。届かない場合は「コー"
                                         "ドを再発行」をタップしてください。")},
        {Phrase::Confirmation_Code, "コード"},
        {Phrase::Confirmation_RequestNewCode, "コードを再発行"},
        {Phrase::Confirmation_Submit, "送信"},
        {Phrase::Confirmation_CodeMessage, "有効なコードを入力してください"},
        {Phrase::Error_Title, "問題が発生しました"},
        {Phrase::Error_Body, "リクエストを処理できませんでした。接続を確認して、もう一度お試しください。"},
        {Phrase::Error_Ok, "OK"},
        {Phrase::Connection_Error_Title, "接続エラー"},
        {Phrase::Connection_Error_Body,
         "この操作にはインターネット接続が必要です。接続を確認して、もう一度お試しください。"},
        {Phrase::Connection_Error_Ok, "OK"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
