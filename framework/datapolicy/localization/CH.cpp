/*
 * Supplies the Simplified Chinese wording for the data-policy dialogs, from the notice and ad
 * consent through the show-my-data and delete-my-data steps to the error messages. A single
 * constructor fills a table keyed by Phrase. Most running text passes through Body and clickable
 * words through Link, while titles and button labels are plain strings.
 */
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/localization/PhraseTables.h"

namespace saltmarrow::tolvane::datapolicy {

// The constructor receives no game or company name, so {0} and {1} stay in the texts as written
// and must be replaced before a player sees them. The characters stand directly in the literals,
// so save the file in the encoding the compiler expects.
CH::CH()
{
    // {0} changes its role between the two notices: for new players it is the owner of the terms,
    // for existing players it is what has joined the family, and {1} owns the terms. The notices
    // quote the button 接受 and Confirmation_Body quotes 重新获取验证码, so change a label and its
    // quotation together. In Consent_Body the neighbouring literals merge before + is applied, so
    // 已年 and 满16周岁 meet without a gap.
    phraseMap = {
        {Phrase::Notice_Title, "通知"},
        {Phrase::Notice_BodyForNewPlayers, Body("点击“接受”即表示您接受{0}的" + Link("tosLink", "服务条款") +
                                                "，并确认已阅读其" + Link("privacyPolicyLink", "隐私政策") + "。")},
        {Phrase::Notice_BodyForExistingPlayers,
         Body("{0}现已加入{1}游戏大家庭。点击“接受”即表示您接受{1}的" + Link("tosLink", "服务条款") +
              "，并确认已阅读其" + Link("privacyPolicyLink", "隐私政策") + "。")},
        {Phrase::Notice_Accept, "接受"},
        {Phrase::Consent_Title, "同意声明"},
        {Phrase::Consent_Body, Body("{0}"
                                    "请求您同意使用您设备的广告标识符，以便向您展示个性化广告。同意即表示您确认自己已年"
                                    "满16周岁。您可以随时在隐私设置中更改您的选择。" +
                                    Link("legalAds", "详细了解广告"))},
        {Phrase::Consent_Accept, "同意"},
        {Phrase::Consent_Deny, "拒绝"},
        {Phrase::Consent_Ok, "确定"},
        {Phrase::Consent_On, "开"},
        {Phrase::Consent_Off, "关"},
        {Phrase::ShowMyData_Title, "查看我的数据"},
        {Phrase::ShowMyData_Body, Body("请输入用于接收数据副本的电子邮箱地址。我们会先向该地址发送验证码。")},
        {Phrase::ShowMyData_EmailTitle, "电子邮箱"},
        {Phrase::ShowMyData_EnterCode, "输入验证码"},
        {Phrase::ShowMyData_Submit, "提交"},
        {Phrase::ShowMyData_EmailMessage, "请输入有效的电子邮箱地址"},
        {Phrase::PrivacySettings_TermsOfService, "服务条款"},
        {Phrase::PrivacySettings_PrivacySettings, "隐私政策"},
        {Phrase::PrivacySettings_DeleteMyData, "删除我的数据"},
        {Phrase::PrivacySettings_ShowMyData, "查看我的数据"},
        {Phrase::PrivacySettings_ChangeConsentStatus, "更改同意状态"},
        {Phrase::DeleteMyData_Title, "删除我的数据"},
        {Phrase::DeleteMyData_Body, Body("删除数据后，您将失去所有进度，且无法继续当前游戏。")},
        {Phrase::DeleteMyData_ConfirmationBody, "确定要删除您的数据吗？"},
        {Phrase::DeleteMyData_Yes, "是"},
        {Phrase::DeleteMyData_Cancel, "取消"},
        {Phrase::DeleteMyDataConfirmation_Title, "数据删除后无法恢复。"},
        {Phrase::DeleteMyDataConfirmation_Body, Body("您将失去所有进度。")},
        {Phrase::DeleteMyDataConfirmation_ConfirmationBody, "<b>确定吗？</b>"},
        {Phrase::DeleteMyDataConfirmation_Yes, "是"},
        {Phrase::DeleteMyDataConfirmation_Cancel, "取消"},
        {Phrase::DeletedData_Title, "很遗憾您要离开"},
        {Phrase::DeletedData_Body, Body("您的数据删除请求已进入处理队列。\n 如果想再次游玩，请重新启动应用。")},
        {Phrase::DeletedData_Ok, "确定"},
        {Phrase::Success_Title, "成功"},
        {Phrase::Success_Body, Body("电子邮箱验证成功。您的数据副本将很快发送到您的邮箱。")},
        {Phrase::Success_Ok, "确定"},
        {Phrase::Confirmation_Title, "验证"},
        {Phrase::Confirmation_Body, Body("请输入我们发送到您邮箱的验证码。如果没有收到，请点击“重新获取验证码”。")},
        {Phrase::Confirmation_Code, "验证码"},
        {Phrase::Confirmation_RequestNewCode, "重新获取验证码"},
        {Phrase::Confirmation_Submit, "提交"},
        {Phrase::Confirmation_CodeMessage, "请输入有效的验证码"},
        {Phrase::Error_Title, "出了点问题"},
        {Phrase::Error_Body, "我们无法处理您的请求。请检查网络连接后重试。"},
        {Phrase::Error_Ok, "确定"},
        {Phrase::Connection_Error_Title, "连接错误"},
        {Phrase::Connection_Error_Body, "此操作需要连接互联网。请检查网络连接后重试。"},
        {Phrase::Connection_Error_Ok, "确定"},
    };
}

} // namespace saltmarrow::tolvane::datapolicy
