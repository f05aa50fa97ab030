/*
 * Fills in the texts and wires the buttons of two yes-or-no questions and a closing message. The
 * questions share QuestionDialog::SetUp, which turns both answers into one virtual call, so a
 * subclass only picks its phrases and the controller method its answer goes to. Each button ends
 * in a controller call that asks for the dialog to be hidden.
 */
#include "framework/datapolicy/dialogs/DeleteDataDialogs.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/datapolicy/localization/Phrase.h"

namespace saltmarrow::tolvane::datapolicy {

REGISTER_BEHAVIOUR(DeleteMyDataDialog)
REGISTER_BEHAVIOUR(DeleteMyDataConfirmationDialog)
REGISTER_BEHAVIOUR(DeletedDataDialog)

void QuestionDialog::SetUp()
{
    OnClick(yesButton, [this] { Answer(true); });
    // Cancelling is an answer: listeners get the result event with false, and then OnHide with
    // false.
    OnClick(cancelButton, [this] { Answer(false); });
    // Closing is not an answer: no result event is raised, and only OnHide with true reports it.
    HideOnClick(closeButton, true);
}

void DeleteMyDataDialog::Retranslate()
{
    SetRichText(deleteMyDataTitle, Phrase::DeleteMyData_Title);
    SetRichText(deleteMyDataBody, Phrase::DeleteMyData_Body);
    // DeleteMyDataConfirmationDialog has a label of the same name, but there it holds the second
    // text and here the third.
    SetRichText(deleteMyDataConfirmationBody, Phrase::DeleteMyData_ConfirmationBody);
    SetCaption(yesButton, Phrase::DeleteMyData_Yes);
    SetCaption(cancelButton, Phrase::DeleteMyData_Cancel);
}

void DeleteMyDataConfirmationDialog::Retranslate()
{
    SetRichText(deleteMyDataConfirmationTitle, Phrase::DeleteMyDataConfirmation_Title);
    SetRichText(deleteMyDataConfirmationBody, Phrase::DeleteMyDataConfirmation_Body);
    SetRichText(deleteMyDataConfirmationConfirmationBody, Phrase::DeleteMyDataConfirmation_ConfirmationBody);
    SetCaption(yesButton, Phrase::DeleteMyDataConfirmation_Yes);
    SetCaption(cancelButton, Phrase::DeleteMyDataConfirmation_Cancel);
}

void DeletedDataDialog::Retranslate()
{
    SetRichText(deletedDataTitle, Phrase::DeletedData_Title);
    SetRichText(deletedDataBody, Phrase::DeletedData_Body);
    SetCaption(okButton, Phrase::DeletedData_Ok);
}

void DeletedDataDialog::SetUp()
{
    // The only button, so this dialog has no way out that skips OnDeletedDataResult.
    OnClick(okButton, [this] { dialogController->HideDialogWithDeletedDataResult(); });
}

} // namespace saltmarrow::tolvane::datapolicy
