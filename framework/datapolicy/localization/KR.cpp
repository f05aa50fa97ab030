/*
 * Supplies the Korean texts by filling the map that GetPhrase searches. An entry pairs a constant
 * from Phrase.h with either a bare string or a text that Body and Link have wrapped in markup.
 * Once built, the table changes only when SetTranslationsFromJSON replaces a text, and such a text
 * is stored as it arrives, without Body around it.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// Reached through CreateTranslator when it is asked for KR. That enumerator is 23, the same number
// as in SystemLanguage, so a system language of 23 leads here by a plain cast.
KR::KR()
{
    // A name put in for a placeholder may end in a vowel or a consonant, and some Korean particles
    // change with that ending. The texts therefore follow a placeholder with forms that do not
    // change, such as 의 and 에서, or with a fixed noun, as in {0} 게임이. The 을 after the
    // privacyPolicyLink text agrees with 방침, so it must be checked again if that link text
    // changes. The quoted buttons 동의 and 새 코드 요청 repeat Notice_Accept and
    // Confirmation_RequestNewCode.
    phraseMap = {
        {Phrase::Notice_Title, "알림"},
        {Phrase::Notice_BodyForNewPlayers,
         Body("'동의'를 누르면 {0}의 " + Link("tosLink", "서비스 이용약관") + "에 동의하고 " +
              Link("privacyPolicyLink", "개인정보 처리방침") + "을 확인한 것으로 간주됩니다.")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0} 게임이 이제 {1} 게임 가족의 일원이 되었습니다. '동의'를 누르면 {1}의 " +
              Link("tosLink", "서비스 이용약관") + "에 동의하고 " + Link("privacyPolicyLink", "개인정보 처리방침") +
              "을 확인한 것으로 간주됩니다.")},
        {Phrase::Notice_Accept, "동의"},
        {Phrase::Consent_Title, "동의 안내"},
        {Phrase::Consent_Body,
         Body("{0}에서 맞춤형 광고를 표시하기 위해 기기의 광고 ID를 사용하는 데 동의를 요청합니다. 동의하면 만 16세 "
              "이상임을 확인하는 것입니다. 답변은 개인정보 설정에서 언제든지 변경할 수 있습니다. " +
              Link("legalAds", "광고에 대해 자세히 알아보기"))},
        {Phrase::Consent_Accept, "동의"},
        {Phrase::Consent_Deny, "거부"},
        {Phrase::Consent_Ok, "확인"},
        {Phrase::Consent_On, "켜짐"},
        {Phrase::Consent_Off, "꺼짐"},
        {Phrase::ShowMyData_Title, "내 데이터 보기"},
        {Phrase::ShowMyData_Body,
         Body("데이터 사본을 받을 이메일 주소를 입력해 주세요. 먼저 해당 주소로 인증 코드를 보내 드립니다.")},
        {Phrase::ShowMyData_EmailTitle, "이메일"},
        {Phrase::ShowMyData_EnterCode, "코드 입력"},
        {Phrase::ShowMyData_Submit, "제출"},
        {Phrase::ShowMyData_EmailMessage, "올바른 이메일 주소를 입력해 주세요"},
        {Phrase::PrivacySettings_TermsOfService, "서비스 이용약관"},
        {Phrase::PrivacySettings_PrivacySettings, "개인정보 처리방침"},
        {Phrase::PrivacySettings_DeleteMyData, "내 데이터 삭제"},
        {Phrase::PrivacySettings_ShowMyData, "내 데이터 보기"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "동의 상태 변경"},
        {Phrase::DeleteMyData_Title, "내 데이터 삭제"},
        {Phrase::DeleteMyData_Body,
         Body("데이터를 삭제하면 모든 진행 상황이 사라지며 현재 게임을 계속할 수 없습니다.")},
        {Phrase::DeleteMyData_ConfirmationBody, "정말 데이터를 삭제하시겠습니까?"},
        {Phrase::DeleteMyData_Yes, "예"},
        {Phrase::DeleteMyData_Cancel, "취소"},
        {Phrase::DeleteMyDataConfirmation_Title, "삭제한 데이터는 되돌릴 수 없습니다."},
        {Phrase::DeleteMyDataConfirmation_Body, Body("모든 진행 상황이 사라집니다.")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>계속하시겠습니까?</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "예"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "취소"},
        {Phrase::DeletedData_Title, "떠나신다니 아쉽습니다"},
        {Phrase::DeletedData_Body,
         Body("데이터 삭제 요청이 접수되었습니다.\n 다시 플레이하려면 앱을 다시 실행해 주세요.")},
        {Phrase::DeletedData_Ok, "확인"},
        {Phrase::Success_Title, "완료"},
        {Phrase::Success_Body, Body("이메일 인증이 완료되었습니다. 곧 이메일 주소로 데이터 사본을 보내 드립니다.")},
        {Phrase::Success_Ok, "확인"},
        {Phrase::Confirmation_Title, "인증"},
        {Phrase::Confirmation_Body,
         Body("이메일로 보내 드린 인증 코드를 입력해 주세요. 코드를 받지 못했다면 '새 코드 요청'을 눌러 주세요.")},
        {Phrase::Confirmation_Code, "코드"},
        {Phrase::Confirmation_RequestNewCode, "새 코드 요청"},
        {Phrase::Confirmation_Submit, "제출"},
        {Phrase::Confirmation_CodeMessage, "올바른 코드를 입력해 주세요"},
        {Phrase::Error_Title, "문제가 발생했습니다"},
        {Phrase::Error_Body, "요청을 처리하지 못했습니다. 연결 상태를 확인한 후 다시 시도해 주세요."},
        {Phrase::Error_Ok, "확인"},
        {Phrase::Connection_Error_Title, "연결 오류"},
        {Phrase::Connection_Error_Body,
         "이 작업을 하려면 인터넷 연결이 필요합니다. 연결 상태를 확인한 후 다시 시도해 주세요."},
        {Phrase::Connection_Error_Ok, "확인"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
