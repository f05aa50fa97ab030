// The notice of the terms, the consent question, and the privacy settings.
#pragma once

#include "framework/datapolicy/dialogs/PolicyDialog.h"

namespace saltmarrow::tolvane::datapolicy {

class SwitchButton;

// RequestShow gets the options before the base version activates the object, so whatever
// Retranslate or SetUp should see on the first showing has to be stored in fields before that
// activation.
class NoticeDialog final : public PolicyDialog {
public:
    Handle<Label> noticeTitle;
    Handle<Label> noticeBody;
    Handle<Button> acceptButton;
    Handle<Image> logo;
    FIELDS(noticeTitle, noticeBody, acceptButton, logo)

    NoticeDialog() : PolicyDialog(DialogType::Notice) {}
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override;

    // False until a method of this class sets it; nothing outside can, since it is private in a
    // final class.
    bool showForExistingPlayers = false;
};

// At start-up it has two answers; from the privacy settings, a switch and OK.
class ConsentDialog final : public PolicyDialog {
public:
    Handle<Label> consentTitle;
    Handle<Label> consentBody;
    Handle<Button> acceptButton;
    Handle<Button> denyButton;
    Handle<Button> okButton;
    // Setting this switch from code raises its onToggle just as a click does, provided the value
    // changes; setting the value it already has raises nothing.
    Handle<SwitchButton> consentChangeStatusButton;
    ObjectRef footerAllowDeny;
    ObjectRef footerOk;
    Handle<Label> consentStatusTitle;
    FIELDS(consentTitle, consentBody, acceptButton, denyButton, okButton, consentChangeStatusButton, footerAllowDeny,
           footerOk, consentStatusTitle)

    ConsentDialog() : PolicyDialog(DialogType::Consent) {}
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override;
    void LetBodyGrowDownwards();
    void ShowStatus(ConsentStatus status);
    void OnToggle(bool isOn);
    void OnOk();

    // NO_RESPONSE is also what OptionValue returns when CONSENT_STATUS is absent, so the two cases
    // look the same here.
    ConsentStatus consentStatus = ConsentStatus::NO_RESPONSE;
    std::optional<ConsentStatus> wipConsentStatus; // what the switch says, once it has been touched
};

class PrivacySettingsDialog final : public PolicyDialog {
public:
    Handle<Button> termsOfServiceButton;
    Handle<Button> privacySettingsButton;
    Handle<Button> changeConsentStatusButton;
    Handle<Button> deleteMyDataButton;
    Handle<Button> showMyDataButton;
    Handle<Button> closeButton;
    Handle<Image> logo;
    FIELDS(termsOfServiceButton, privacySettingsButton, changeConsentStatusButton, deleteMyDataButton, showMyDataButton,
           closeButton, logo)

    PrivacySettingsDialog() : PolicyDialog(DialogType::PrivacySettings) {}
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override;

    // A separate copy from the one in ConsentDialog: changing either leaves the other as it was.
    ConsentStatus consentStatus = ConsentStatus::NO_RESPONSE;
};

} // namespace saltmarrow::tolvane::datapolicy
