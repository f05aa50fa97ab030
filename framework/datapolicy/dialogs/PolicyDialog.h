// What the ten data-policy dialogs share. They only report to their controller, and decide nothing.
#pragma once

#include "framework/datapolicy/dialogs/GDPRDialogController.h"

namespace saltmarrow {
class Button;
class InputField;
class Label;
} // namespace saltmarrow

namespace saltmarrow::tolvane::datapolicy {

class PolicyDialog : public Behaviour, public IGDPRControllerAware {
public:
    void SetGDPRDialogController(Handle<GDPRDialogController> controller) override { dialogController = controller; }
    Handle<GDPRDialogController> GetGDPRDialogController() const override { return dialogController; }
    bool RequestShow(const OptionMap& options) override;
    bool RequestHide() override;
    DialogType GetDialogType() const override { return type; }

protected:
    explicit PolicyDialog(DialogType type) : type(type) {}

    // Both run when the dialog is first shown.
    virtual void Retranslate() = 0;
    virtual void SetUp() = 0;

    // In the language's own font, where it needs one.
    static void SetRichText(Handle<Label> label, const char* phrase, const std::vector<std::string>& parameters = {});
    static void SetPlainText(Handle<Label> label, const char* phrase);
    // A text that does not come from the phrase tables, in the same font as theirs.
    static void SetAppText(Handle<Label> label, const std::string& text);
    static void SetCaption(Handle<Button> button, const char* phrase);
    // A game may replace the studio's logo by shipping Sprites/GDPRAssets/logo.
    static void ShowOwnLogo(Handle<Image> logo);
    void OnClick(Handle<Button> button, const Action& action);
    void HideOnClick(Handle<Button> button, bool closeAction);

    Handle<GDPRDialogController> dialogController;

private:
    void Awake() override;

    DialogType type;
};

// A dialog with a text field, and an error line that goes away as the player types.
class FormDialog : public PolicyDialog {
public:
    Handle<Button> submitButton;
    Handle<Button> closeButton;
    Handle<Label> errorMessage;
    FIELDS(submitButton, closeButton, errorMessage)

protected:
    using PolicyDialog::PolicyDialog;

    virtual Handle<InputField> Field() const = 0;
    void Clear(bool showError);
    void ShowError(bool visible);

private:
    void Update() override;

    std::string currentText;
};

} // namespace saltmarrow::tolvane::datapolicy
