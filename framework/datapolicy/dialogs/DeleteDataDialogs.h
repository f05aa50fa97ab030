// The two questions before a player's data is deleted, and the farewell after it.
#pragma once

#include "framework/datapolicy/dialogs/PolicyDialog.h"

namespace saltmarrow::tolvane::datapolicy {

// Holds the buttons and their wiring for both questions; a subclass supplies the texts through
// Retranslate and the outcome through Answer.
class QuestionDialog : public PolicyDialog {
public:
    Handle<Button> yesButton;
    Handle<Button> cancelButton;
    Handle<Button> closeButton;
    FIELDS(yesButton, cancelButton, closeButton)

protected:
    using PolicyDialog::PolicyDialog;
    // Called with true for yes and false for cancel, and not at all for the close button. An
    // implementation has to get the dialog hidden itself, because the click handlers do nothing
    // after this call.
    virtual void Answer(bool confirmed) = 0;

private:
    // Private but still virtual, so PolicyDialog::Awake reaches it. A subclass that overrides it
    // cannot call this version and would have to wire the three buttons itself.
    void SetUp() override;
};

class DeleteMyDataDialog final : public QuestionDialog {
public:
    Handle<Label> deleteMyDataTitle;
    Handle<Label> deleteMyDataBody;
    Handle<Label> deleteMyDataConfirmationBody;
    FIELDS_AFTER(QuestionDialog, deleteMyDataTitle, deleteMyDataBody, deleteMyDataConfirmationBody)

    DeleteMyDataDialog() : QuestionDialog(DialogType::DeleteMyData) {}

private:
    void Retranslate() override;
    void Answer(bool confirmed) override { dialogController->HideDialogWithDeleteMyDataRequestResult(confirmed); }
};

class DeleteMyDataConfirmationDialog final : public QuestionDialog {
public:
    Handle<Label> deleteMyDataConfirmationTitle;
    Handle<Label> deleteMyDataConfirmationBody;
    Handle<Label> deleteMyDataConfirmationConfirmationBody;
    FIELDS_AFTER(QuestionDialog, deleteMyDataConfirmationTitle, deleteMyDataConfirmationBody,
                 deleteMyDataConfirmationConfirmationBody)

    DeleteMyDataConfirmationDialog() : QuestionDialog(DialogType::DeleteMyDataConfirmation) {}

private:
    void Retranslate() override;
    // The names cross over: this call raises OnDeleteDataConfirmedRequest, while the one in
    // DeleteMyDataDialog, with "Request" in its name, raises OnDeleteDataRequest.
    void Answer(bool confirmed) override { dialogController->HideDialogWithDeleteMyDataResult(confirmed); }
};

class DeletedDataDialog final : public PolicyDialog {
public:
    Handle<Label> deletedDataTitle;
    Handle<Label> deletedDataBody;
    Handle<Button> okButton;
    FIELDS(deletedDataTitle, deletedDataBody, okButton)

    DeletedDataDialog() : PolicyDialog(DialogType::DeletedData) {}

private:
    void Retranslate() override;
    void SetUp() override;
};

} // namespace saltmarrow::tolvane::datapolicy
