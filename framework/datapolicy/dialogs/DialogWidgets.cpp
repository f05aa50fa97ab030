/*
 * Runs three small widgets: a two-state switch, a handler for links inside a label, and a spinner.
 * The switch funnels clicks and code through SetIsChecked, so its look, its state and its event
 * stay together. The link handler finds the dialog it sits in, asks it for the controller, and
 * passes on the clicked link with the dialog's type.
 */
#include "framework/datapolicy/dialogs/DialogWidgets.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/datapolicy/dialogs/GDPRDialogController.h"

namespace saltmarrow::tolvane::datapolicy {

REGISTER_BEHAVIOUR(SwitchButton)
REGISTER_BEHAVIOUR(TextClickHandler)
REGISTER_BEHAVIOUR(LoadingIndicator)

namespace {

constexpr float kKnobOnX = 46;
constexpr float kKnobOffX = -2;
// Counts the starting object too: five means the handler's own object and four ancestors.
constexpr int kObjectsToExamine = 5;

} // namespace

void SwitchButton::SetIsChecked(bool value)
{
    // The state starts as false, so SetIsChecked(false) on a fresh switch moves nothing; the scene
    // has to be laid out in the off position.
    if (value == checkedStatus)
        return;
    // Stored before the event, so a listener reads the new value from IsChecked, and one that sets
    // the same value again returns at once instead of looping.
    checkedStatus = value;
    RectTransform& knob = handle->Rect();
    knob.SetAnchoredPosition({value ? kKnobOnX : kKnobOffX, knob.AnchoredPosition().y});
    backgroundOff->SetActive(!value);
    backgroundOn->SetActive(value);
    onToggle.Invoke(value);
}

void SwitchButton::Awake()
{
    if (InitiallyChecked)
        SetIsChecked(true);
    GetComponent<Button>()->onClick.Add(this, [this] { SetIsChecked(!checkedStatus); });
}

void TextClickHandler::OnPointerClick(const PointerEvent&)
{
    // A root assigned in the scene is used as it is; otherwise the search result is kept for later
    // clicks.
    if (!dialogRoot)
        dialogRoot = FindDialogRoot();
    const IGDPRControllerAware* dialog = dialogRoot ? dialogRoot->FindComponent<IGDPRControllerAware>() : nullptr;
    if (!dialog)
        return Log::Error("TextClickHandler should be used with IGDPRControllerAware.");
    const Handle<Label> label = GetComponent<Label>();
    if (!label)
        return Log::Error("TextClickHandler must sit on a rich-text label.");

    const Handle<GDPRDialogController> controller = dialog->GetGDPRDialogController();
    // An empty result equals none of the ids below, so a click beside the links does nothing.
    const std::optional<std::string> link = label->LinkAt(Input::PointerPosition());
    if (link == LinkIds::TermsOfService)
        controller->HandleTermsOfServiceOpenRequest(dialog->GetDialogType());
    else if (link == LinkIds::PrivacyPolicy)
        controller->HandlePrivacyPolicyOpenRequest(dialog->GetDialogType());
    else if (link == LinkIds::KelmPrivacyPolicy)
        controller->HandleKelmPrivacyPolicyOpenRequest(dialog->GetDialogType());
    else if (link == LinkIds::LegalAds)
        controller->HandleLegalAdsOpenRequest(dialog->GetDialogType());
}

ObjectRef TextClickHandler::FindDialogRoot() const
{
    ObjectRef candidate = Object();
    for (int examined = 0; candidate && examined < kObjectsToExamine; ++examined) {
        if (candidate->Name().ends_with("Dialog"))
            return candidate;
        candidate = candidate->Parent();
    }
    return {};
}

void LoadingIndicator::Update()
{
    // At speed 200, a frame of 0.02 s turns the object by 4 degrees. Normalizing keeps rounding
    // errors from building up over many multiplications.
    Object()->SetLocalRotation(glm::normalize(Object()->LocalRotation() * Euler({0, 0, speed * Time::EngineDelta()})));
}

} // namespace saltmarrow::tolvane::datapolicy
