// The steps by which a player asks for a copy of their data, and the error that any request may end in.
#pragma once

#include "framework/datapolicy/dialogs/PolicyDialog.h"

namespace saltmarrow::tolvane::datapolicy {

// First step of the request: it takes the address that the copy of the data goes to.
class ShowMyDataDialog final : public FormDialog {
public:
    Handle<Label> showMyDataTitle;
    Handle<Label> showMyDataBody;
    Handle<Label> emailTitle;
    Handle<Button> enterCodeButton;
    Handle<InputField> emailInputField;
    // Names the base FormDialog first and then this class's own handles; the dialogs derived
    // straight from PolicyDialog use FIELDS, which takes no base.
    FIELDS_AFTER(FormDialog, showMyDataTitle, showMyDataBody, emailTitle, enterCodeButton, emailInputField)

    ShowMyDataDialog() : FormDialog(DialogType::ShowMyData) {}
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override;
    // Lets code that works through FormDialog reach this dialog's input without knowing its name.
    Handle<InputField> Field() const override { return emailInputField; }
    // An empty optional means there is no usable address, so test the result before reading it.
    std::optional<std::string> ValidEmail() const;
};

// Second step: the player types the code that was sent to the address from the first step.
class ConfirmationDialog final : public FormDialog {
public:
    Handle<Label> confirmationTitle;
    Handle<Label> confirmationBody;
    Handle<Label> codeTitle;
    Handle<Button> requestNewCodeButton;
    Handle<InputField> codeInputField;
    FIELDS_AFTER(FormDialog, confirmationTitle, confirmationBody, codeTitle, requestNewCodeButton, codeInputField)

    ConfirmationDialog() : FormDialog(DialogType::Confirmation) {}
    // Without an address it declines, and opens the dialog that asks for one.
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override;
    Handle<InputField> Field() const override { return codeInputField; }

    // Empty until set; as a member it outlasts the call that receives the options.
    std::string email;
};

// Keeps PolicyDialog's own RequestShow, since it holds no state that the options would have to
// fill.
class SuccessDialog final : public PolicyDialog {
public:
    Handle<Label> successTitle;
    Handle<Label> successBody;
    Handle<Button> okButton;
    FIELDS(successTitle, successBody, okButton)

    SuccessDialog() : PolicyDialog(DialogType::Success) {}

private:
    void Retranslate() override;
    void SetUp() override { HideOnClick(okButton, false); }
};

class ErrorDialog final : public PolicyDialog {
public:
    Handle<Label> errorTitle;
    Handle<Label> errorBody;
    Handle<Button> okButton;
    FIELDS(errorTitle, errorBody, okButton)

    ErrorDialog() : PolicyDialog(DialogType::Error) {}
    bool RequestShow(const OptionMap& options) override;

private:
    void Retranslate() override;
    void SetUp() override { HideOnClick(okButton, false); }

    // The two flags are separate, so the type itself allows both to be true at once.
    bool connectionError = false;
    bool hasNoServer = false;
    std::string unopenedAddress;
};

} // namespace saltmarrow::tolvane::datapolicy
