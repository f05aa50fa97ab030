// The root of the data-policy canvas: it shows one dialog at a time and turns their buttons into events.
#pragma once

#include "engine/base/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "framework/datapolicy/GDPRClientServiceConsts.h"
#include "framework/datapolicy/dialogs/DialogOptions.h"

#include <deque>
#include <optional>

namespace saltmarrow {
class Image;
}

namespace saltmarrow::tolvane {
class IGDPRClientService;
}

namespace saltmarrow::tolvane::datapolicy {

// Declared ahead because the interface hands out handles to the controller, and the controller in
// turn looks dialogs up by the interface.
class GDPRDialogController;

// Both the controller and TextClickHandler look for this interface among the components of a
// dialog's object, so each object listed as a dialog needs a component that implements it.
class IGDPRControllerAware {
public:
    virtual ~IGDPRControllerAware() = default;

    // Called from the controller's Awake. The click handlers and ConfirmationDialog::RequestShow
    // use the stored handle directly, so it has to be set before the first showing.
    virtual void SetGDPRDialogController(Handle<GDPRDialogController> controller) = 0;
    virtual Handle<GDPRDialogController> GetGDPRDialogController() const = 0;
    // Both are false when the dialog declines.
    virtual bool RequestShow(const OptionMap& options) = 0;
    // After a false result the dialog stays current, OnHide is not raised and the queue does not
    // advance.
    virtual bool RequestHide() = 0;
    // OnShow, OnHide and the link events carry this value, while the controller finds objects
    // through its own table. The two have to agree, or listeners hear of a different dialog from
    // the one on show.
    virtual DialogType GetDialogType() const = 0;
};

// A result event is raised before its dialog is hidden, so a listener that wants another dialog waits a frame.
class GDPRDialogController final : public Behaviour {
public:
    using Callback = Delegate<void(GDPRDialogController&)>;

    // A single entry, in spite of its name. It also describes the dialog on show, which is how
    // that dialog can go back into the queue with its options and onLoad.
    struct QueueStack {
        DialogType type = DialogType::None;
        OptionMap options{};
        Action onLoad{};
        Callback callback{}; // runs in place of the dialog
    };

    // Entries leave from the front: Add(A), Add(B), Promote(C) are taken as C, A, B. Both methods
    // return the queue, so calls can be chained.
    class DialogQueue {
    public:
        // At the back.
        DialogQueue& Add(QueueStack entry);
        // At the front.
        DialogQueue& Promote(QueueStack entry);

    private:
        // Lets Dequeue take entries out; other code can only put them in.
        friend class GDPRDialogController;
        std::deque<QueueStack> stack;
    };

    ObjectRef overlay;
    // Its active flag is the loading state itself: HideDialog reads it to decide whether the
    // canvas stays on.
    ObjectRef loadingIndicator;
    ObjectRef noticeDialog;
    ObjectRef consentDialog;
    ObjectRef privacySettingsDialog;
    ObjectRef showMyDataDialog;
    ObjectRef confirmationDialog;
    ObjectRef successDialog;
    ObjectRef deleteMyDataDialog;
    ObjectRef deleteMyDataConfirmationDialog;
    ObjectRef deletedDataDialog;
    ObjectRef errorDialog;
    Sprite TvLogo;
    Sprite QHLogo;
    Handle<Image> NoticeDialogLogo;
    Handle<Image> PrivacySettingsLogo;
    FIELDS(overlay, loadingIndicator, noticeDialog, consentDialog, privacySettingsDialog, showMyDataDialog,
           confirmationDialog, successDialog, deleteMyDataDialog, deleteMyDataConfirmationDialog, deletedDataDialog,
           errorDialog, TvLogo, QHLogo, NoticeDialogLogo, PrivacySettingsLogo)

    Event<> OnQueueCompleted;
    Event<bool> OnTermOfServiceResult;
    Event<bool> OnConsentResult;
    Event<bool, ConsentStatus> OnConsentResultWithImmediateSync; // whether it changed, and to what
    // The address has passed IsValidEmail.
    Event<std::string> OnShowMyData;
    Event<std::string, std::string> OnConfirmation; // address and code
    // Empty when the address field held no valid address at the moment the player chose to enter a
    // code.
    Event<std::optional<std::string>> OnRequestCode;
    Event<std::string> OnRequestNewCode;
    Event<> OnShowMyDataRequest;
    Event<bool> OnDeleteDataConfirmedRequest;
    Event<bool> OnDeleteDataRequest;
    Event<> OnDeletedDataResult;
    Event<DialogType> OnShow;
    Event<DialogType, bool> OnHide; // true for the close button
    Event<DialogType> OnTermsOfServiceOpenRequest;
    Event<DialogType> OnPrivacyPolicyOpenRequest;
    Event<DialogType> OnKelmPrivacyPolicyOpenRequest;
    Event<DialogType> OnLegalAdsOpenRequest;

    // Replaces the current dialog without `OnHide`; does nothing when that is of the same type.
    void ShowDialog(DialogType dialogType, OptionMap options = {}, Action onLoad = {});
    // The queue then moves on.
    void HideDialog(bool closeAction);
    // None when nothing is on show. In a listener for a result or for OnHide it is still the
    // dialog being hidden.
    DialogType CurrentDialogType() const { return current.type; }
    ObjectRef GetDialogObject(DialogType dialogType) const;
    // A switch and not a counter: one HideLoading ends any number of these calls.
    void ShowLoading();
    void HideLoading();

    void HideDialogWithTermsOfServiceResult(bool accepted) { HideWith(OnTermOfServiceResult, accepted); }
    void HideDialogWithConsentResult(bool allowed) { HideWith(OnConsentResult, allowed); }
    void HideDialogWithConsentResultWithImmediateSync(bool changed, ConsentStatus status)
    {
        HideWith(OnConsentResultWithImmediateSync, changed, status);
    }
    void HideDialogWithShowMyDataResult(std::string email) { HideWith(OnShowMyData, email); }
    void HideDialogWithConfirmationResult(std::string email, std::string code)
    {
        HideWith(OnConfirmation, email, code);
    }
    void HideDialogWithEnterCodeRequest(std::optional<std::string> email) { HideWith(OnRequestCode, email); }
    void HideDialogWithNewCodeRequest(std::string email) { HideWith(OnRequestNewCode, email); }
    void HideDialogWithShowMyDataRequest() { HideWith(OnShowMyDataRequest); }
    void HideDialogWithDeleteMyDataRequestResult(bool confirmed) { HideWith(OnDeleteDataRequest, confirmed); }
    void HideDialogWithDeleteMyDataResult(bool confirmed) { HideWith(OnDeleteDataConfirmedRequest, confirmed); }
    void HideDialogWithDeletedDataResult() { HideWith(OnDeletedDataResult); }

    // Unlike the result methods, these four leave the dialog on show and the queue untouched.
    void HandleTermsOfServiceOpenRequest(DialogType origin) { OnTermsOfServiceOpenRequest.Invoke(origin); }
    void HandlePrivacyPolicyOpenRequest(DialogType origin) { OnPrivacyPolicyOpenRequest.Invoke(origin); }
    void HandleKelmPrivacyPolicyOpenRequest(DialogType origin) { OnKelmPrivacyPolicyOpenRequest.Invoke(origin); }
    void HandleLegalAdsOpenRequest(DialogType origin) { OnLegalAdsOpenRequest.Invoke(origin); }

    // Makes the queue on the first call and returns the same one afterwards. Filling it shows
    // nothing: the first entry waits for Dequeue or for the current dialog to be hidden.
    DialogQueue& BuildQueue() { return queue ? *queue : queue.emplace(); }
    // Shows the next entry. A queue that exists and is empty raises `OnQueueCompleted`.
    DialogType Dequeue();
    // Copies the entry and leaves the dialog on show. If another dialog then replaces it, hiding
    // that one brings this one back first; PutCurrentIntoQueue would place it behind the entries
    // already waiting.
    void PromoteCurrentIntoQueue() { BuildQueue().Promote(current); }
    void PutCurrentIntoQueue() { BuildQueue().Add(current); }

    void SetClientService(IGDPRClientService* clientService);
    IGDPRClientService* ClientService() const { return client; }

private:
    void Awake() override;
    IGDPRControllerAware* DialogOf(DialogType dialogType) const;

    // Args is deduced from the event and from the arguments alike, so their types have to match
    // exactly; a string literal for a std::string parameter would not compile.
    template <class... Args>
    void HideWith(const Event<Args...>& result, Args... arguments)
    {
        result.Invoke(arguments...);
        HideDialog(false);
    }

    QueueStack current;
    // Absent and empty differ: hiding a dialog without a queue raises no OnQueueCompleted, with an
    // empty one it does.
    std::optional<DialogQueue> queue;
    // Not owned: whoever sets it has to keep it alive while it is in use here. Null until
    // SetClientService, which refuses null.
    IGDPRClientService* client = nullptr;
};

} // namespace saltmarrow::tolvane::datapolicy
