// The binding components of the tutorial's panel.
#pragma once

#include "game/framework/databinding/BindingComponents.h"
#include "game/framework/tutorial/TutorialStep.h"

namespace saltmarrow {

class FactoryGUI;
class GUIService;

// Cuts the step's hole into the dimming image. It relies on the order of the writes: rectangle, anchor, view.
class MaskBindingComponent final : public ViewBindingComponent<Image, std::optional<ServiceRect>>,
                                   public BindingComponent<UIAnchor>,
                                   public BindingComponent<PanelViewId> {
public:
    void Bind() override;
    void OnValueChanged(const std::string& branch, const std::optional<ServiceRect>& rect) override;
    void OnValueChanged(const std::string& branch, const UIAnchor& anchor) override;
    void OnValueChanged(const std::string& branch, const PanelViewId& view) override;

    // The step's own hole in screen pixels; none when the step has none, though the image may still show the last.
    std::optional<Rect> HoleOnScreen() const;

private:
    void Update() override;
    void FollowView();

    Inject<GUIService> guiService;
    std::optional<ServiceRect> mask; // in the 1920 x 1080 frame, stretched over the screen
    std::optional<PanelViewId> maskedView;
};

// Shows the dialog box of the step's type, at the step's place and size.
class DialogBindingComponent final : public ViewBindingComponent<Behaviour, TutorialDialogType>,
                                     public BindingComponent<std::optional<ServiceRect>> {
public:
    struct SceneDialogs {
        TutorialDialogType type = TutorialDialogType::NONE;
        ObjectRef dialog;

        FIELDS(type, dialog)
    };

    std::vector<SceneDialogs> dialogs;

    FIELDS_AFTER(ViewBindingComponent, dialogs)

    void Bind() override;
    void OnValueChanged(const std::string& branch, const TutorialDialogType& type) override;
    void OnValueChanged(const std::string& branch, const std::optional<ServiceRect>& rect) override;

private:
    ObjectRef activeDialog;
};

// Takes the touches of a step that goes on at a tap anywhere, so that the tap is for the lesson alone and nothing
// under it acts. What the step asks for still takes a touch: inside the step's own hole, as under every mask, and
// where the pointing finger shows.
class TutorialTapCatcher final : public Widget {
public:
    ObjectRef dialog; // the box of the steps that go on at a tap
    ObjectRef mask;   // the object of the mask's binding

    FIELDS_AFTER(Widget, dialog, mask)

    TutorialTapCatcher() { hitTest = true; }

    bool Catches(Vec2 screenPoint) const override;

private:
    Inject<FactoryGUI> factoryGui;
};

// A bound button that also tells the tutorial "move_next".
class TutorialButtonBindingComponent final : public ButtonInteractionBindingComponent {
private:
    void Start() override;
};

} // namespace saltmarrow
