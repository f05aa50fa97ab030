/*
 * Runs the three dialogs in which the player accepts the terms, answers the consent question and
 * finds the privacy settings. Each follows one pattern: SetUp wires the buttons, RequestShow reads
 * the options into the widgets and fields before handing over to PolicyDialog, and Retranslate
 * writes the texts. The dialogs store no answer themselves but pass it to dialogController. The
 * settings hand their consent status on to the consent dialog, which reports back whether it was
 * changed.
 */
#include "framework/datapolicy/dialogs/AgreementDialogs.h"

#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/datapolicy/dialogs/DialogWidgets.h"
#include "framework/datapolicy/localization/Phrase.h"

namespace saltmarrow::tolvane::datapolicy {

REGISTER_BEHAVIOUR(NoticeDialog)
REGISTER_BEHAVIOUR(ConsentDialog)
REGISTER_BEHAVIOUR(PrivacySettingsDialog)

namespace {

constexpr const char* kCompany = GDPRClientServiceConsts::COMPANY_NAME;
// The two heights differ by 100, the room given up when the consent button is hidden.
constexpr float kSettingsHeight = 647;
constexpr float kSettingsHeightWithoutConsent = 547;

} // namespace

bool NoticeDialog::RequestShow(const OptionMap& options)
{
    // Kept in a field because Retranslate picks the body text by it, also when it runs again
    // later. It must be set before the call below, or the text would follow the previous showing.
    showForExistingPlayers = OptionValue<bool>(options, DialogOptions::EXISTING_PLAYER_FIRST_TIME_AFTER_VELMORA);
    Retranslate();
    return PolicyDialog::RequestShow(options);
}

void NoticeDialog::Retranslate()
{
    SetRichText(noticeTitle, Phrase::Notice_Title);
    if (showForExistingPlayers)
        SetRichText(noticeBody, Phrase::Notice_BodyForExistingPlayers, {Platform::Package().displayName, kCompany});
    else
        SetRichText(noticeBody, Phrase::Notice_BodyForNewPlayers, {kCompany});
    SetCaption(acceptButton, Phrase::Notice_Accept);
}

void NoticeDialog::SetUp()
{
    ShowOwnLogo(logo);
    // The notice can only be answered with true; it offers no button for refusing.
    OnClick(acceptButton, [this] { dialogController->HideDialogWithTermsOfServiceResult(true); });
}

bool ConsentDialog::RequestShow(const OptionMap& options)
{
    const bool allowDeny = OptionValue<bool>(options, DialogOptions::SHOW_WITH_ALLOW_DENY);
    consentStatus = OptionValue<ConsentStatus>(options, DialogOptions::CONSENT_STATUS);
    ShowStatus(consentStatus);
    consentChangeStatusButton->SetIsChecked(consentStatus == ConsentStatus::ACCEPT);
    // Comes after SetIsChecked on purpose: should setting the check raise onToggle, OnToggle would
    // record a choice that the player never made, and this clears it.
    wipConsentStatus.reset();
    // Exactly one footer is active. Allow and deny answer the question directly, while OK confirms
    // whatever the toggle shows.
    footerAllowDeny->SetActive(allowDeny);
    footerOk->SetActive(!allowDeny);
    return PolicyDialog::RequestShow(options);
}

void ConsentDialog::Retranslate()
{
    SetRichText(consentTitle, Phrase::Consent_Title);
    SetRichText(consentBody, Phrase::Consent_Body, {kCompany});
    // Here, every link to a privacy policy leads to the page on advertising.
    const auto tag = [](const char* id) { return fmt::format("<link=\"{}\">", id); };
    // Must follow SetRichText, which writes the body anew with the original links. The tags are
    // matched as exact text, so a link written in another form would keep its old target.
    for (const char* id : {LinkIds::PrivacyPolicy, LinkIds::KelmPrivacyPolicy})
        consentBody->SetText(ReplaceAll(consentBody->Text(), tag(id), tag(LinkIds::LegalAds)));
    SetCaption(acceptButton, Phrase::Consent_Accept);
    SetCaption(denyButton, Phrase::Consent_Deny);
    SetCaption(okButton, Phrase::Consent_Ok);
}

void ConsentDialog::SetUp()
{
    OnClick(acceptButton, [this] { dialogController->HideDialogWithConsentResult(true); });
    OnClick(denyButton, [this] { dialogController->HideDialogWithConsentResult(false); });
    OnClick(okButton, {this, &ConsentDialog::OnOk});
    consentChangeStatusButton->onToggle.Add({this, &ConsentDialog::OnToggle});
    LetBodyGrowDownwards();
}

void ConsentDialog::LetBodyGrowDownwards()
{
    // The component doubles as the mark that the layout has been changed, so a repeated call does
    // nothing.
    if (consentBody->GetComponent<FitToContent>())
        return;
    consentBody->Object()->AddComponent<FitToContent>()->height = true;
    RectTransform& rect = consentBody->Object()->Rect();
    // Anchors and pivot move to the top edge while their x values stay. With a pivot of 0.5, text
    // that grows by 40 would push the top up by 20; with 1 the top stays and the bottom moves down
    // by 40.
    rect.SetAnchors({rect.AnchorMin().x, 1}, {rect.AnchorMax().x, 1});
    rect.SetPivot({rect.Pivot().x, 1});
}

void ConsentDialog::ShowStatus(ConsentStatus status)
{
    // NO_RESPONSE reads as off, just like DENY.
    SetPlainText(consentStatusTitle, status == ConsentStatus::ACCEPT ? Phrase::Consent_On : Phrase::Consent_Off);
}

void ConsentDialog::OnToggle(bool isOn)
{
    // Only a draft: the choice reaches the controller when OK is pressed, and until then
    // consentStatus keeps the status the dialog was opened with.
    wipConsentStatus = isOn ? ConsentStatus::ACCEPT : ConsentStatus::DENY;
    ShowStatus(*wipConsentStatus);
}

void ConsentDialog::OnOk()
{
    // Takes the draft and empties it, falling back to the opening status if the toggle was not
    // touched. From ACCEPT, off and on again gives ACCEPT and no change; from NO_RESPONSE, on and
    // off again gives DENY, which does count as a change.
    const ConsentStatus chosen = std::exchange(wipConsentStatus, std::nullopt).value_or(consentStatus);
    dialogController->HideDialogWithConsentResultWithImmediateSync(chosen != consentStatus, chosen);
}

bool PrivacySettingsDialog::RequestShow(const OptionMap& options)
{
    const bool skipConsent = OptionValue<bool>(options, DialogOptions::SKIP_CONSENT);
    changeConsentStatusButton->Object()->SetActive(!skipConsent);
    RectTransform& rect = Object()->Rect();
    rect.SetSize({rect.Size().x, skipConsent ? kSettingsHeightWithoutConsent : kSettingsHeight});
    // Remembered for the consent button, which passes it on so that the consent dialog opens with
    // the same status.
    consentStatus = OptionValue<ConsentStatus>(options, DialogOptions::CONSENT_STATUS);
    return PolicyDialog::RequestShow(options);
}

void PrivacySettingsDialog::Retranslate()
{
    SetCaption(termsOfServiceButton, Phrase::PrivacySettings_TermsOfService);
    SetCaption(privacySettingsButton, Phrase::PrivacySettings_PrivacySettings);
    SetCaption(changeConsentStatusButton, Phrase::PrivacySettings_ChangeConsentStatus);
    SetCaption(deleteMyDataButton, Phrase::PrivacySettings_DeleteMyData);
    SetCaption(showMyDataButton, Phrase::PrivacySettings_ShowMyData);
}

void PrivacySettingsDialog::SetUp()
{
    ShowOwnLogo(logo);
    // The request goes out before the dialog is hidden, and it names this dialog as the one that
    // asked.
    OnClick(termsOfServiceButton, [this] {
        dialogController->HandleTermsOfServiceOpenRequest(GetDialogType());
        dialogController->HideDialog(false);
    });
    OnClick(privacySettingsButton, [this] {
        dialogController->HandlePrivacyPolicyOpenRequest(GetDialogType());
        dialogController->HideDialog(false);
    });
    OnClick(changeConsentStatusButton, [this] {
        dialogController->ShowDialog(DialogType::Consent, {{DialogOptions::CONSENT_STATUS, consentStatus}});
    });
    OnClick(deleteMyDataButton, [this] { dialogController->ShowDialog(DialogType::DeleteMyData); });
    OnClick(showMyDataButton, [this] { dialogController->HideDialogWithShowMyDataRequest(); });
    HideOnClick(closeButton, true);
}

} // namespace saltmarrow::tolvane::datapolicy
