/*
 * Shows data-policy dialogs one at a time on a shared canvas and works through a queue of further
 * ones. ShowDialog records the new dialog as current and asks it to appear; HideDialog asks it to
 * go, clears the record and takes the next entry from the queue. The canvas is shared with the
 * loading indicator, so it is switched off only when neither needs it. Awake has to hand each
 * dialog its controller before their buttons can report back.
 */
#include "framework/datapolicy/dialogs/GDPRDialogController.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"

#include <stdexcept>

namespace saltmarrow::tolvane::datapolicy {

REGISTER_BEHAVIOUR(GDPRDialogController)

GDPRDialogController::DialogQueue& GDPRDialogController::DialogQueue::Add(QueueStack entry)
{
    stack.push_back(std::move(entry));
    return *this;
}

GDPRDialogController::DialogQueue& GDPRDialogController::DialogQueue::Promote(QueueStack entry)
{
    stack.push_front(std::move(entry));
    return *this;
}

void GDPRDialogController::Awake()
{
    // Starts at 1 because None has no object, and relies on Error being the last enumerator: a
    // type added after it would get no controller.
    for (int type = 1; type <= static_cast<int>(DialogType::Error); ++type) {
        if (IGDPRControllerAware* dialog = DialogOf(static_cast<DialogType>(type)))
            dialog->SetGDPRDialogController(this);
    }
    NoticeDialogLogo->SetSprite(QHLogo);
    PrivacySettingsLogo->SetSprite(QHLogo);
    // The overlay would cover the game.
    Object()->SetActive(false);
}

void GDPRDialogController::ShowDialog(DialogType dialogType, OptionMap options, Action onLoad)
{
    if (dialogType == current.type)
        return;
    if (const ObjectRef replaced = GetDialogObject(current.type))
        replaced->SetActive(false);
    // Recorded before RequestShow, because a dialog may call ShowDialog from inside it.
    // ConfirmationDialog without an address does so: the inner call makes ShowMyData current, then
    // the false result ends this call. Recording afterwards would overwrite the inner dialog.
    current = {dialogType, options, onLoad};

    IGDPRControllerAware* dialog = DialogOf(dialogType);
    if (!dialog || !dialog->RequestShow(options))
        return;
    Object()->SetActive(true);
    if (onLoad)
        onLoad();
    OnShow.Invoke(dialog->GetDialogType());
}

void GDPRDialogController::HideDialog(bool closeAction)
{
    IGDPRControllerAware* dialog = DialogOf(current.type);
    // With nothing on show there is no dialog to find, so the call ends here and the queue does
    // not move.
    if (!dialog || !dialog->RequestHide())
        return;
    OnHide.Invoke(dialog->GetDialogType(), closeAction);
    if (!loadingIndicator->ActiveSelf())
        Object()->SetActive(false);
    // Cleared before Dequeue, or ShowDialog would ignore a next entry of the same type. Dequeue
    // comes last because the next dialog switches the canvas back on.
    current = {};
    Dequeue();
}

ObjectRef GDPRDialogController::GetDialogObject(DialogType dialogType) const
{
    // Indexed by the enumerator's value, so the order has to match DialogType: Consent is 2 and
    // finds consentDialog.
    const std::array byType{ObjectRef(),           noticeDialog,       consentDialog,
                            privacySettingsDialog, showMyDataDialog,   confirmationDialog,
                            successDialog,         deleteMyDataDialog, deleteMyDataConfirmationDialog,
                            deletedDataDialog,     errorDialog};
    const auto index = static_cast<std::size_t>(dialogType);
    return index < byType.size() ? byType[index] : ObjectRef();
}

void GDPRDialogController::ShowLoading()
{
    Object()->SetActive(true);
    loadingIndicator->SetActive(true);
}

void GDPRDialogController::HideLoading()
{
    loadingIndicator->SetActive(false);
    if (current.type == DialogType::None)
        Object()->SetActive(false);
}

DialogType GDPRDialogController::Dequeue()
{
    if (!queue)
        return DialogType::None;
    if (queue->stack.empty()) {
        // The emptied queue is kept, so each later Dequeue that finds it empty raises this event
        // again.
        OnQueueCompleted.Invoke();
        return DialogType::None;
    }
    const QueueStack entry = std::move(queue->stack.front());
    // Removed before it runs, so the callback or the dialog can change the queue without meeting
    // this entry again.
    queue->stack.pop_front();
    // A callback entry shows nothing by itself. The queue waits until the callback, or something
    // later, hides a dialog or calls Dequeue.
    if (entry.callback)
        entry.callback(*this);
    else
        ShowDialog(entry.type, entry.options, entry.onLoad);
    return entry.type;
}

void GDPRDialogController::SetClientService(IGDPRClientService* clientService)
{
    if (!clientService)
        throw std::invalid_argument("Value cannot be null. (Parameter 'clientService')");
    client = clientService;
}

IGDPRControllerAware* GDPRDialogController::DialogOf(DialogType dialogType) const
{
    const ObjectRef object = GetDialogObject(dialogType);
    return object ? object->FindComponent<IGDPRControllerAware>() : nullptr;
}

} // namespace saltmarrow::tolvane::datapolicy
