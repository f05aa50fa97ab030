/*
 * Turns the tutorial step data that arrives through the data binding into a hole in the dimming
 * image, a placed dialog box and a decision on which touches to swallow. The mask stays in frame
 * units while successive writes refine it, and each update hands it to the image as fractions of
 * the frame. The tap catcher reads that same mask back in screen pixels to let touches through the
 * hole. The dialog's writes depend on order too, because a size goes to the box that the last type
 * picked.
 */
#include "game/framework/tutorial/TutorialBindings.h"

#include "engine/render/Screen.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "game/core/Constants.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(MaskBindingComponent)
REGISTER_BEHAVIOUR(DialogBindingComponent)
REGISTER_BEHAVIOUR(TutorialButtonBindingComponent)
REGISTER_BEHAVIOUR(TutorialTapCatcher)

namespace {

const Vec2 kFrame(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT);
// How near the pointing finger a touch reaches what it shows, in units of the 1080-line frame: about a finger's
// breadth round the thing's pin.
constexpr float kFingerReach = 120;

} // namespace

void MaskBindingComponent::Bind()
{
    ViewBindingComponent::Bind();
    databinding->Bind<UIAnchor>(TutorialKeys::kMaskAnchor, this).Bind<PanelViewId>(TutorialKeys::kMaskView, this);
}

void MaskBindingComponent::OnValueChanged(const std::string&, const std::optional<ServiceRect>& rect)
{
    mask = rect;
    if (mask)
        mask->width *= Utils::GetUIScaleFactor();
}

void MaskBindingComponent::OnValueChanged(const std::string&, const UIAnchor& anchor)
{
    // The corner is overwritten in place, so a second anchor for the same rectangle would convert
    // an already converted position.
    if (!mask)
        return;
    const Vec2 corner = Utils::GetScreenPos(*mask, anchor);
    mask->x = corner.x;
    mask->y = corner.y;
}

void MaskBindingComponent::OnValueChanged(const std::string&, const PanelViewId& view)
{
    const auto& [panelId, viewId] = view;
    // Dropping the old view first keeps Update from laying the previous step's view over the new
    // rectangle when the ids are empty.
    maskedView.reset();
    if (panelId.empty() || viewId.empty())
        return;
    maskedView = view;
    FollowView();
}

std::optional<Rect> MaskBindingComponent::HoleOnScreen() const
{
    if (!mask)
        return std::nullopt;
    // On a 960 x 540 screen the factor is 0.5, so a mask at (480, 270) sized 192 x 108 gives the
    // corners (240, 135) and (336, 189).
    const Vec2 toScreen = Screen::Size() / kFrame;
    return Rect::FromCorners(Vec2(mask->x, mask->y) * toScreen,
                             Vec2(mask->x + mask->width, mask->y + mask->height) * toScreen);
}

// The view's place is taken again each frame, since the window may change its size under a step.
void MaskBindingComponent::FollowView()
{
    const auto& [panelId, viewId] = *maskedView;
    const Rect onScreen = guiService->GetPanelView(panelId)->ViewObject(viewId)->Rect().WorldRect();
    const Vec2 toFrame = kFrame / Screen::Size();
    mask = ExtensionMethods::ToServiceRect(Rect::FromCorners(onScreen.Min() * toFrame, onScreen.Max() * toFrame));
}

// Without a rectangle the last hole stays.
void MaskBindingComponent::Update()
{
    if (maskedView)
        FollowView();
    if (mask)
        component->hole = {mask->x / kFrame.x, mask->y / kFrame.y, mask->width / kFrame.x, mask->height / kFrame.y};
}

void DialogBindingComponent::Bind()
{
    ViewBindingComponent::Bind();
    databinding->Bind<std::optional<ServiceRect>>(TutorialKeys::kDialogSize, this);
}

void DialogBindingComponent::OnValueChanged(const std::string&, const TutorialDialogType& type)
{
    activeDialog = nullptr;
    // If two entries share the type, both are shown and the last one gets the size; with no match
    // all are hidden and later sizes are ignored.
    for (const SceneDialogs& entry : dialogs) {
        entry.dialog->SetActive(entry.type == type);
        if (entry.type == type)
            activeDialog = entry.dialog;
    }
}

void DialogBindingComponent::OnValueChanged(const std::string&, const std::optional<ServiceRect>& rect)
{
    if (!rect || !activeDialog)
        return;
    ExtensionMethods::SetPositionOfPivot(activeDialog, {rect->x, rect->y});
    ExtensionMethods::SetSize(activeDialog, {rect->width, rect->height});
}

bool TutorialTapCatcher::Catches(Vec2 screenPoint) const
{
    if (!dialog || !dialog->ActiveInHierarchy() || !Widget::Catches(screenPoint))
        return false;
    const Handle<MaskBindingComponent> binding = mask ? mask->GetComponent<MaskBindingComponent>() : nullptr;
    const std::optional<Rect> hole = binding ? binding->HoleOnScreen() : std::nullopt;
    const std::optional<Vec2> pointed = factoryGui->PointedAt();
    // Scales with the screen's height: at 2160 lines the reach is 240 pixels, so a touch 200
    // pixels from the finger passes through and one at exactly 240 is caught.
    const float reach = kFingerReach * Screen::Height() / kFrame.y;
    return !(hole && hole->Contains(screenPoint)) && !(pointed && Distance(screenPoint, *pointed) < reach);
}

void TutorialButtonBindingComponent::Start()
{
    ButtonInteractionBindingComponent::Start();
    // With no tutorial running, this same press can start one whose trigger is "move_next".
    component->onClick.Add([] { TutorialService::Notify("move_next"); });
}

} // namespace saltmarrow
