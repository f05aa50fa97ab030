/*
 * Runs the dialogs for requesting one's data: an address form, a code form, a success message and
 * an error message. The forms check their input on submit and either show their error line or hand
 * the values to the controller, which raises an event and hides them. The code form needs the
 * address from its options and sends the player to the address form without one. The error message
 * picks its words from its options at every showing.
 */
#include "framework/datapolicy/dialogs/ShowDataDialogs.h"

#include "engine/base/Strings.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/datapolicy/localization/Phrase.h"
#include "framework/datapolicy/text/EmailAddress.h"

namespace saltmarrow::tolvane::datapolicy {

namespace {

// Terms of the app's texts.
constexpr char kNoServerTerm[] = "DataPolicy/no_server";
constexpr char kNoBrowserTerm[] = "DataPolicy/no_browser"; // {0}: the page's address

} // namespace

REGISTER_BEHAVIOUR(ShowMyDataDialog)
REGISTER_BEHAVIOUR(ConfirmationDialog)
REGISTER_BEHAVIOUR(SuccessDialog)
REGISTER_BEHAVIOUR(ErrorDialog)

bool ShowMyDataDialog::RequestShow(const OptionMap& options)
{
    // Empties the field on every showing, so an address typed earlier does not come back.
    Clear(OptionValue<bool>(options, DialogOptions::SHOW_ENTER_EMAIL_ERROR));
    return FormDialog::RequestShow(options);
}

void ShowMyDataDialog::Retranslate()
{
    SetRichText(showMyDataTitle, Phrase::ShowMyData_Title);
    SetRichText(showMyDataBody, Phrase::ShowMyData_Body);
    SetRichText(emailTitle, Phrase::ShowMyData_EmailTitle);
    SetCaption(enterCodeButton, Phrase::ShowMyData_EnterCode);
    SetCaption(submitButton, Phrase::ShowMyData_Submit);
    SetPlainText(errorMessage, Phrase::ShowMyData_EmailMessage);
}

void ShowMyDataDialog::SetUp()
{
    OnClick(submitButton, [this] {
        if (const std::optional<std::string> email = ValidEmail())
            dialogController->HideDialogWithShowMyDataResult(*email);
        else
            ShowError(true);
    });
    // Unlike submitting, this goes ahead without a valid address and passes on an empty optional.
    OnClick(enterCodeButton, [this] { dialogController->HideDialogWithEnterCodeRequest(ValidEmail()); });
    HideOnClick(closeButton, true);
}

std::optional<std::string> ShowMyDataDialog::ValidEmail() const
{
    const std::string& text = emailInputField->Text();
    // The optional holds a copy, so the result does not depend on the field's text staying
    // unchanged.
    return IsValidEmail(text) ? std::optional(text) : std::nullopt;
}

bool ConfirmationDialog::RequestShow(const OptionMap& options)
{
    std::string address = OptionValue<std::string>(options, DialogOptions::CONFIRMATION_EMAIL);
    if (address.empty()) {
        // Runs inside the controller's ShowDialog for this dialog and makes ShowMyData current.
        // Returning false is then essential: true would let the outer call go on and raise OnShow
        // for this dialog as well.
        dialogController->ShowDialog(DialogType::ShowMyData, {{DialogOptions::SHOW_ENTER_EMAIL_ERROR, true}});
        return false;
    }
    // Kept in a member because the submit and new-code handlers need it long after the options are
    // gone.
    email = std::move(address);
    Clear(false);
    return FormDialog::RequestShow(options);
}

void ConfirmationDialog::Retranslate()
{
    SetRichText(confirmationTitle, Phrase::Confirmation_Title);
    SetRichText(confirmationBody, Phrase::Confirmation_Body);
    SetRichText(codeTitle, Phrase::Confirmation_Code);
    SetCaption(requestNewCodeButton, Phrase::Confirmation_RequestNewCode);
    SetCaption(submitButton, Phrase::Confirmation_Submit);
    SetPlainText(errorMessage, Phrase::Confirmation_CodeMessage);
}

void ConfirmationDialog::SetUp()
{
    OnClick(submitButton, [this] {
        // Only an empty code is stopped here; whether a code is right is left to the listeners of
        // OnConfirmation.
        if (codeInputField->Text().empty())
            ShowError(true);
        else
            dialogController->HideDialogWithConfirmationResult(email, codeInputField->Text());
    });
    OnClick(requestNewCodeButton, [this] { dialogController->HideDialogWithNewCodeRequest(email); });
    HideOnClick(closeButton, true);
}

void SuccessDialog::Retranslate()
{
    SetRichText(successTitle, Phrase::Success_Title);
    SetRichText(successBody, Phrase::Success_Body);
    SetCaption(okButton, Phrase::Success_Ok);
}

bool ErrorDialog::RequestShow(const OptionMap& options)
{
    // All three are read afresh each time, so a flag missing from the options falls back to false
    // or empty instead of surviving from an earlier error.
    connectionError = OptionValue<bool>(options, DialogOptions::CONNECTION_ERROR);
    hasNoServer = OptionValue<bool>(options, DialogOptions::NO_SERVER);
    unopenedAddress = OptionValue<std::string>(options, DialogOptions::UNOPENED_ADDRESS);
    // Awake sets the texts only once, but these depend on the options, so they are set again for
    // every showing.
    Retranslate();
    return PolicyDialog::RequestShow(options);
}

// For the body, an unopened address comes first, then a connection error, then a missing server.
// Title and caption follow the connection error alone: with both an address and a connection
// error, the connection title stands above the text about the address.
void ErrorDialog::Retranslate()
{
    SetRichText(errorTitle, connectionError ? Phrase::Connection_Error_Title : Phrase::Error_Title);
    // The phrase tables have no words for these two cases; the app's own texts do.
    if (!unopenedAddress.empty())
        SetAppText(errorBody, ReplaceAll(Localization::Translate(kNoBrowserTerm), "{0}", unopenedAddress));
    else if (hasNoServer && !connectionError)
        SetAppText(errorBody, Localization::Translate(kNoServerTerm));
    else
        SetRichText(errorBody, connectionError ? Phrase::Connection_Error_Body : Phrase::Error_Body);
    SetCaption(okButton, connectionError ? Phrase::Connection_Error_Ok : Phrase::Error_Ok);
}

} // namespace saltmarrow::tolvane::datapolicy
